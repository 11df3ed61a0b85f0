#!/usr/bin/python3
"""Converts between the game's level files and maps of the Tiled editor (.tmx).

Usage:
    tiled.py to-tmx LEVEL_L.xml MAP.tmx [--images LIST.xml]
    tiled.py to-level MAP.tmx LEVEL_L.xml
    tiled.py check LEVEL_L.xml...

to-tmx writes a map that opens in Tiled: every picture layer an image layer
(its parallax factor from the level's depth), the people and things an object
layer, and one object layer each for the walk area, the blocked areas, the
trigger areas and the exits. Move or resize an object by dragging and
to-level writes the level back. The pictures are found through the level's
image list (by default NAME_r.xml beside NAME_l.xml) and the common list.
check converts each level to a map and back and fails, naming the file, when
anything changed. docs/tiled.md describes the conventions.

Only the standard library is used, so the generators can read a map too.
"""

import os
import struct
import sys
import xml.etree.ElementTree as ET

from xml_out import El, to_text

TILE = 16
COMMON_IMAGES = "res/levels/common.xml"
GROUPS = ["walk_area", "nowalk_areas", "trig_area", "exits"]
RECT = ("x", "y", "w", "h")


class MapError(Exception):
    """A map or level the converter cannot read; the message names what."""


# ---------------------------------------------------------------- level -> map

def _png_size(path):
    try:
        with open(path, "rb") as f:
            head = f.read(24)
        if head[:8] == b"\x89PNG\r\n\x1a\n":
            return struct.unpack(">II", head[16:24])
    except OSError:
        pass
    return None


def _image_paths(lists):
    paths = {}
    for path in reversed(lists):
        if not os.path.exists(path):
            continue
        for image in ET.parse(path).getroot().iter("image"):
            if image.get("name") and image.get("path"):
                paths[image.get("name")] = image.get("path")
    return paths


def _esc(value):
    return str(value).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def _props(pairs, pad):
    if not pairs:
        return []
    out = [pad + "<properties>"]
    for name, value in pairs:
        kind = ' type="int"' if str(value).lstrip("-").isdigit() else ""
        out.append('%s <property name="%s"%s value="%s"/>' % (pad, _esc(name), kind, _esc(value)))
    out.append(pad + "</properties>")
    return out


def _parallax(depth):
    """Tiled's factor: 1 moves with the map, 0 stays on the screen; the
    level's depth is the percentage by which a layer lags the camera."""
    factor = (100 - int(depth)) / 100
    return ("%.2f" % factor).rstrip("0").rstrip(".")


def _rect_of(el, what):
    try:
        return [int(el.get(k)) for k in RECT]
    except (TypeError, ValueError):
        raise MapError("%s has no whole rectangle" % what)


def _visible_text(visible):
    return "; ".join("var=%s rel=%s prefix=%s" % (c.get("var", ""), c.get("rel", ""), c.get("prefix", ""))
                     for c in visible)


class _Ids:
    def __init__(self):
        self.layer = 1
        self.object = 1

    def next_layer(self):
        self.layer += 1
        return self.layer - 1

    def next_object(self):
        self.object += 1
        return self.object - 1


def _object(ids, name, kind, rect, props, pad):
    x, y, w, h = rect
    head = '%s<object id="%d"' % (pad, ids.next_object())
    if name:
        head += ' name="%s"' % _esc(name)
    if kind:
        head += ' type="%s"' % _esc(kind)
    head += ' x="%d" y="%d" width="%d" height="%d"' % (x, y, w, h)
    body = _props(props, pad + " ")
    if not body:
        return [head + "/>"]
    return [head + ">"] + body + [pad + "</object>"]


def _sprite_object(ids, sprite, path):
    rect = _rect_of(sprite, "%s: sprite %s" % (path, sprite.get("name", "?")))
    props = [(k, v) for k, v in sprite.attrib.items() if k not in RECT + ("name",)]
    for child in sprite:
        if child.tag in ("box_v", "box_d"):
            props.append((child.tag, ",".join(str(v) for v in _rect_of(child, path + ": " + child.tag))))
            props += [(child.tag + "." + k, v) for k, v in child.attrib.items() if k not in RECT]
        elif child.tag == "visible":
            props.append(("visible", _visible_text(child)))
        else:
            raise MapError("%s: sprite %s: no map form for <%s>" % (path, sprite.get("name"), child.tag))
    return _object(ids, sprite.get("name"), sprite.tag, rect, props, "  ")


def _group(ids, name, objects):
    head = ' <objectgroup id="%d" name="%s"' % (ids.next_layer(), name)
    if not objects:
        return [head + "/>"]
    return [head + ">"] + objects + [" </objectgroup>"]


def _image_layer(ids, layer, paths, here):
    name = layer.get("img", "")
    head = ' <imagelayer id="%d" name="%s"' % (ids.next_layer(), _esc(name))
    head += ' offsetx="%s" offsety="%s"' % (layer.get("x", "0"), layer.get("y", "0"))
    for axis in ("x", "y"):
        if layer.get("v" + axis, "0") != "0":
            head += ' parallax%s="%s"' % (axis, _parallax(layer.get("v" + axis)))
    out = [head + ">"]
    source = paths.get(name)
    if source:
        size = _png_size(source)
        rel = os.path.relpath(os.path.abspath(source), here)
        dims = ' width="%d" height="%d"' % size if size else ""
        out.append('  <image source="%s"%s/>' % (_esc(rel), dims))
    props = [("w", layer.get("w", "")), ("h", layer.get("h", ""))]
    props += [(k, v) for k, v in layer.attrib.items() if k not in ("x", "y", "w", "h", "vx", "vy", "img")]
    return out + _props(props, "  ") + [" </imagelayer>"]


def level_to_tmx(level_path, out_path, images=None):
    """The map text for a level file; pictures are named relative to out_path."""
    root = ET.parse(level_path).getroot()
    if root.tag != "level":
        raise MapError("%s: the root is <%s>, not <level>" % (level_path, root.tag))
    if images is None and level_path.endswith("_l.xml"):
        images = level_path[:-len("_l.xml")] + "_r.xml"
    paths = _image_paths([p for p in (images, COMMON_IMAGES) if p])
    here = os.path.dirname(os.path.abspath(out_path))
    w, h = int(root.get("w", 1280)), int(root.get("h", 720))
    ids = _Ids()

    map_props = [(k, v) for k, v in root.attrib.items() if k not in ("w", "h")]
    if w % TILE or h % TILE or "w" not in root.attrib or "h" not in root.attrib:
        map_props += [("w", root.get("w", "")), ("h", root.get("h", ""))]
    for child in root:
        if child.tag in ("music", "mode"):
            map_props += [(child.tag + "." + k, v) for k, v in child.attrib.items()]
    layers = root.find("layers")
    pictures = list(layers) if layers is not None else []
    obj = int(layers.get("obj", 0)) if layers is not None else 0
    if layers is None:
        map_props.append(("layers", "none"))
    elif obj >= len(pictures) or "obj" not in layers.attrib:
        # The sprites' place among the pictures cannot say it.
        map_props.append(("layers.obj", layers.get("obj", "")))

    # The sprites' layer goes right after the last picture behind the people,
    # so Tiled shows them in front of exactly those.
    blocks = [_image_layer(ids, layer, paths, here) for layer in pictures]
    sprites = root.find("sprites")
    if sprites is not None:
        group = _group(ids, "sprites", [line for s in sprites for line in _sprite_object(ids, s, level_path)])
        blocks.insert(min(obj + 1, len(blocks)), group)
    for name in GROUPS:
        el = root.find(name)
        if el is None:
            continue
        objects = []
        if name == "walk_area":
            objects += _object(ids, "", "walk_area", _rect_of(el, level_path + ": walk_area"), [], "  ")
        for i, item in enumerate(el):
            props, label = [], str(i)
            if name == "exits":
                props = [(k, v) for k, v in item.attrib.items() if k not in RECT]
                entry = item.find("entry")
                if entry is not None:
                    props.append(("entry", "%s,%s" % (entry.get("x", ""), entry.get("y", ""))))
                label = item.get("level", "")
            objects += _object(ids, label, item.tag, _rect_of(item, "%s: %s %d" % (level_path, item.tag, i)),
                               props, "  ")
        blocks.append(_group(ids, name, objects))

    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
           'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="%d" '
           'nextobjectid="%d">' % (-(-w // TILE), -(-h // TILE), TILE, TILE, ids.layer, ids.object)]
    out += _props(map_props, " ")
    for block in blocks:
        out += block
    out.append("</map>")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- map -> level

def _props_of(el):
    props = {}
    block = el.find("properties")
    if block is not None:
        for p in block.findall("property"):
            props[p.get("name")] = p.get("value", p.text or "")
    return props


def _num(text):
    # Tiled may save a dragged object at a fraction of a pixel; the game
    # reads whole pixels.
    try:
        return int(round(float(text)))
    except ValueError:
        raise MapError("\"%s\" is not a number" % text)


def _obj_rect(obj):
    return [("x", _num(obj.get("x", "0"))), ("y", _num(obj.get("y", "0"))),
            ("w", _num(obj.get("width", "0"))), ("h", _num(obj.get("height", "0")))]


def _depth(factor):
    return str(round((1 - float(factor)) * 100))


def _rect_text(text, what):
    parts = text.split(",")
    if len(parts) != 4:
        raise MapError("%s: \"%s\" is not x,y,w,h" % (what, text))
    return list(zip(RECT, [p.strip() for p in parts]))


def _visible_el(text, what):
    conds = []
    for part in [p for p in text.split(";") if p.strip()]:
        attrs = []
        for word in part.split():
            key, eq, value = word.partition("=")
            if not eq or key not in ("var", "rel", "prefix"):
                raise MapError("%s: visible \"%s\" is not var=... rel=... prefix=..." % (what, text))
            attrs.append((key, value))
        conds.append(El("cond", attrs))
    return El("visible", children=conds)


def _sprite_el(obj, what):
    props = _props_of(obj)
    kind = obj.get("type") or obj.get("class") or "person"
    attrs = [("name", obj.get("name", ""))] + _obj_rect(obj)
    children = []
    for key in ("img", "moveset", "dir"):
        if key in props:
            attrs.append((key, props.pop(key)))
    for box in ("box_v", "box_d"):
        if box in props:
            el = El(box, _rect_text(props.pop(box), what + ": " + box))
            for key in ("damage", "effect", "sound"):
                if box + "." + key in props:
                    el.attrs.append((key, props.pop(box + "." + key)))
            children.append(el)
    if "visible" in props:
        children.append(_visible_el(props.pop("visible"), what))
    for key in sorted(props):
        if "." in key:
            raise MapError("%s: property %s belongs to nothing" % (what, key))
        attrs.append((key, props[key]))
    return El(kind, attrs, children=children)


def tmx_places(tmx_path):
    """The map as the level's elements: (root attributes, [El children])."""
    try:
        root = ET.parse(tmx_path).getroot()
    except ET.ParseError as e:
        raise MapError("%s: %s" % (tmx_path, e))
    if root.tag != "map":
        raise MapError("%s: the root is <%s>, not <map>" % (tmx_path, root.tag))
    props = _props_of(root)
    tile_w, tile_h = int(root.get("tilewidth", TILE)), int(root.get("tileheight", TILE))
    attrs = []
    w = props.pop("w", None) or str(int(root.get("width", 0)) * tile_w)
    h = props.pop("h", None) or str(int(root.get("height", 0)) * tile_h)
    if w:
        attrs.append(("w", w))
    if h:
        attrs.append(("h", h))
    music = [(k[6:], props.pop(k)) for k in [k for k in props if k.startswith("music.")]]
    mode = [(k[5:], props.pop(k)) for k in [k for k in props if k.startswith("mode.")]]
    no_layers = props.pop("layers", None) == "none"
    obj_prop = props.pop("layers.obj", None)
    attrs += sorted((k, v) for k, v in props.items() if "." not in k)

    pictures, sprites, groups, obj = [], None, {}, None
    for child in root:
        name = child.get("name", "")
        if child.tag == "imagelayer":
            lp = _props_of(child)
            a = [("x", _num(child.get("offsetx", "0"))), ("y", _num(child.get("offsety", "0"))),
                 ("w", lp.pop("w", "")), ("h", lp.pop("h", "")),
                 ("vx", _depth(child.get("parallaxx", "1"))), ("vy", _depth(child.get("parallaxy", "1"))),
                 ("delay", lp.pop("delay", "0"))]
            a += sorted(lp.items())
            a.append(("img", name))
            pictures.append(El("layer", a))
        elif child.tag == "objectgroup" and name == "sprites":
            obj = len(pictures) - 1
            sprites = El("sprites", children=[_sprite_el(o, "%s: sprite %s" % (tmx_path, o.get("name", "?")))
                                              for o in child.findall("object")])
        elif child.tag == "objectgroup" and name in GROUPS:
            groups[name] = child.findall("object")
        elif child.tag == "objectgroup":
            raise MapError("%s: object layer \"%s\" is none of sprites, %s" % (tmx_path, name, ", ".join(GROUPS)))

    children = []
    if "walk_area" in groups:
        objs = groups["walk_area"]
        if len(objs) != 1:
            raise MapError("%s: walk_area holds %d objects, not one" % (tmx_path, len(objs)))
        children.append(El("walk_area", _obj_rect(objs[0])))
    if not no_layers:
        if obj_prop is not None:
            obj = obj_prop
        children.append(El("layers", [("obj", obj if obj is not None and obj >= 0 else 0)] if obj_prop != "" else [],
                           children=pictures))
    if sprites is not None:
        children.append(sprites)
    for group, tag in (("nowalk_areas", "area"), ("trig_area", "trigger")):
        if group in groups:
            children.append(El(group, children=[El(tag, _obj_rect(o)) for o in groups[group]]))
    if "exits" in groups:
        exits = El("exits")
        for o in groups["exits"]:
            p = _props_of(o)
            e = El("exit", _obj_rect(o))
            for key in ("level", "dir"):
                if key in p:
                    e.attrs.append((key, p.pop(key)))
            if "entry" in p:
                ex, _, ey = p.pop("entry").partition(",")
                e.add(El("entry", [("x", ex.strip()), ("y", ey.strip())]))
            e.attrs += sorted(p.items())
            exits.add(e)
        children.append(exits)
    if music:
        children.append(El("music", sorted(music, key=lambda kv: ("peace", "fight").index(kv[0])
                                           if kv[0] in ("peace", "fight") else 2)))
    if mode:
        children.append(El("mode", mode))
    return attrs, children


def tmx_to_level(tmx_path):
    attrs, children = tmx_places(tmx_path)
    return to_text(El("level", attrs, children=children))


# ---------------------------------------------------------------- commands

def _write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def check(levels):
    import tempfile
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for path in levels:
            tmx = os.path.join(tmp, os.path.basename(path)[:-4] + ".tmx")
            try:
                _write(tmx, level_to_tmx(path, tmx))
                back = tmx_to_level(tmx)
            except MapError as e:
                print("tiled: %s" % e, file=sys.stderr)
                failed += 1
                continue
            with open(path, encoding="utf-8") as f:
                source = f.read()
            if back != source:
                a, b = source.splitlines(), back.splitlines()
                line = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
                print("tiled: %s:%d: changes on the way through Tiled's map: %r became %r"
                      % (path, line + 1, a[line] if line < len(a) else "", b[line] if line < len(b) else ""),
                      file=sys.stderr)
                failed += 1
    print("tiled: %d of %d levels come back unchanged" % (len(levels) - failed, len(levels)))
    return 1 if failed else 0


def main(argv):
    try:
        if len(argv) >= 3 and argv[0] == "to-tmx":
            images = None
            if len(argv) == 5 and argv[3] == "--images":
                images = argv[4]
            elif len(argv) != 3:
                raise SystemExit(__doc__)
            _write(argv[2], level_to_tmx(argv[1], argv[2], images))
            return 0
        if len(argv) == 3 and argv[0] == "to-level":
            _write(argv[2], tmx_to_level(argv[1]))
            return 0
        if len(argv) >= 2 and argv[0] == "check":
            return check(argv[1:])
    except (MapError, OSError, ET.ParseError) as e:
        print("tiled: %s" % e, file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
