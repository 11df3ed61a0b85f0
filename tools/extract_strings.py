#!/usr/bin/python3
"""Writes the translation templates (.pot) of the game and of its content packs,
and brings the translations (.po) beside them up to date with msgmerge.

    tools/extract_strings.py                 the game's template res/po/tollbrook.pot
                                             (the C++ and every file of res/) and one
                                             per pack of mods/ with files of its own,
                                             mods/NAME/po/NAME.pot; then msgmerge of
                                             every .po beside each template
    tools/extract_strings.py --check         writes nothing; exits 1 naming each
                                             template that is not what it would write
    tools/extract_strings.py --root DIR      works on the tree at DIR
    tools/extract_strings.py --pack FILE.tbkmod [--out FILE.pot]
                                             only that pack's template

In C++ a translatable string is the literal in Tr("...") (or TrC("context",
"...") where the same English means two things); xgettext reads those. In the
content, the player-visible attributes of each kind of file are listed in
CONTENT_TEXT below. Each entry says where it is said (#: file:line), so a
translator can look it up.
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile
import xml.parsers.expat

# Which attributes of which element are shown to the player, per root element.
# A rule's third field, when there is one, is a condition on the element's other
# attributes: only journal entries ("aim") of the effects are words.
LAYOUT_ROOTS = ("main_menu", "hud", "inventory", "objectives", "map", "layout",
                "conversation")
CONTENT_TEXT = {
    "events": [("event", "title", None), ("event", "dialog", None),
               ("reply", "text", None), ("talk", "context", None),
               ("effect", "subject", ("type", "aim")),
               ("effect", "val", ("type", "aim"))],
    "people": [("person", "name", None), ("hint", "text", None), ("pleased", "text", None)],
    "items": [("item", "name", None), ("item", "desc", None)],
    "wordsmith": [("sentence", "text", None)],
}
# The controls file names each action by its element; the key-binding menu
# shows the name.
ELEMENT_NAMES = {"controls": "key binding"}
for root in LAYOUT_ROOTS:
    # Every text a layout names is a caption, tooltip, notice or title.
    CONTENT_TEXT[root] = [("*", "text", None)]
# The key table's prompt in its pad column.
CONTENT_TEXT["main_menu"].append(("prompt", "pad_text", None))
# The save box's keys on screen, and the places' names on save cards.
CONTENT_TEXT["hud"] += [("letters", word, None) for word in ("space", "delete", "done")]
CONTENT_TEXT["world"] = [("loc", "title", None)]

class Entry:
    def __init__(self, context, msgid):
        self.context = context
        self.msgid = msgid
        self.refs = []
        self.comments = []
        self.flags = []


class Catalogue:
    """Entries in the order they were first met, one per (context, msgid)."""

    def __init__(self):
        self.entries = {}

    def add(self, context, msgid, ref, comments=(), flags=()):
        key = (context, msgid)
        entry = self.entries.get(key)
        if entry is None:
            entry = self.entries[key] = Entry(context, msgid)
        if ref not in entry.refs:
            entry.refs.append(ref)
        for c in comments:
            if c not in entry.comments:
                entry.comments.append(c)
        for f in flags:
            if f not in entry.flags:
                entry.flags.append(f)

    def __len__(self):
        return len(self.entries)


def po_quote(text):
    out = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    lines = out.split("\n")
    if len(lines) == 1:
        return '"%s"' % out
    parts = ['""'] + ['"%s\\n"' % l for l in lines[:-1]]
    if lines[-1]:
        parts.append('"%s"' % lines[-1])
    return "\n".join(parts)


def po_unquote(parts):
    text = "".join(p[1:-1] for p in parts)
    out, i = [], 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r"}
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append(escapes.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_pot(path):
    """The entries of a template xgettext wrote (header left out)."""
    entries = []
    refs, comments, flags = [], [], []
    field, parts, current = None, [], {}

    def close_field():
        if field:
            current[field] = po_unquote(parts)

    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n") + [""]
    for line in lines:
        if line.startswith('"'):
            parts.append(line)
            continue
        close_field()
        field, parts = None, []
        if not line.strip():
            if "msgid" in current and current["msgid"]:
                entries.append((current.get("msgctxt"), current["msgid"], refs,
                                comments, flags))
            refs, comments, flags, current = [], [], [], {}
        elif line.startswith("#:"):
            refs += line[2:].split()
        elif line.startswith("#."):
            comments.append(line[2:].strip())
        elif line.startswith("#,"):
            flags += [f.strip() for f in line[2:].split(",")]
        elif line.startswith("msg"):
            field, rest = line.split(" ", 1)
            parts = [rest]
    return entries


def extract_code(root, catalogue):
    sources = sorted(glob.glob(os.path.join(root, "src", "**", "*.cpp"), recursive=True) +
                     glob.glob(os.path.join(root, "src", "**", "*.h"), recursive=True))
    sources = [os.path.relpath(s, root) for s in sources]
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "code.pot")
        subprocess.run(["xgettext", "--language=C++", "--from-code=UTF-8", "--keyword=",
                        "--keyword=Tr", "--keyword=TrC:1c,2", "--keyword=TrMark", "--add-comments=TRANSLATORS:",
                        "--sort-by-file", "--no-wrap", "-o", out] + sources,
                       cwd=root, check=True)
        if not os.path.exists(out):  # xgettext writes nothing when it finds nothing
            return
        for context, msgid, refs, comments, flags in read_pot(out):
            for ref in refs:
                catalogue.add(context, msgid, ref, comments, flags)


def extract_xml(root, rel, catalogue):
    """Adds the player-visible texts of one content file. A file that does not
    parse adds nothing: the checker and the game say what is wrong with it."""
    parser = xml.parsers.expat.ParserCreate("utf-8")
    rules = None
    root_name = None

    def start(name, attrs):
        nonlocal rules, root_name
        if rules is None:  # the root element says what kind of file it is
            rules = CONTENT_TEXT.get(name, [])
            root_name = name
        elif root_name in ELEMENT_NAMES:
            catalogue.add(ELEMENT_NAMES[root_name], name, "%s:%d" % (rel, parser.CurrentLineNumber))
        for element, attribute, condition in rules:
            if element not in ("*", name) or attribute not in attrs:
                continue
            if condition and attrs.get(condition[0]) != condition[1]:
                continue
            text = attrs[attribute]
            if text.strip():
                catalogue.add(None, text, "%s:%d" % (rel, parser.CurrentLineNumber))

    parser.StartElementHandler = start
    try:
        with open(os.path.join(root, rel), "rb") as f:
            parser.ParseFile(f)
    except (xml.parsers.expat.ExpatError, OSError) as e:
        print("extract_strings: %s: %s (its texts are left out)" % (rel, e), file=sys.stderr)


def referenced_files(root, index):
    """Every XML file a content index reaches: the files it names, the files
    those name, and so on (levels, event files, people files...)."""
    seen, todo = [], [index]
    while todo:
        rel = todo.pop(0)
        if rel in seen:
            continue
        seen.append(rel)
        names = []
        parser = xml.parsers.expat.ParserCreate("utf-8")
        parser.StartElementHandler = lambda name, attrs: names.extend(attrs.values())
        parser.CharacterDataHandler = lambda data: names.append(data.strip())
        try:
            with open(os.path.join(root, rel), "rb") as f:
                parser.ParseFile(f)
        except (xml.parsers.expat.ExpatError, OSError):
            continue
        for name in names:
            if name.endswith(".xml") and os.path.isfile(os.path.join(root, name)):
                todo.append(name)
    return seen


def write_pot(catalogue, title):
    out = ['# Translations of %s.' % title,
           '# Made by tools/extract_strings.py: do not edit, run it again.',
           'msgid ""', 'msgstr ""',
           '"Project-Id-Version: %s\\n"' % title,
           '"MIME-Version: 1.0\\n"',
           '"Content-Type: text/plain; charset=UTF-8\\n"',
           '"Content-Transfer-Encoding: 8bit\\n"', '']
    for entry in catalogue.entries.values():
        for c in entry.comments:
            out.append("#. " + c)
        for ref in entry.refs:
            out.append("#: " + ref)
        if entry.flags:
            out.append("#, " + ", ".join(entry.flags))
        if entry.context is not None:
            out.append("msgctxt " + po_quote(entry.context))
        out.append("msgid " + po_quote(entry.msgid))
        out.append('msgstr ""')
        out.append("")
    return "\n".join(out)


def game_template(root):
    catalogue = Catalogue()
    extract_code(root, catalogue)
    files = sorted(os.path.relpath(p, root)
                   for p in glob.glob(os.path.join(root, "res", "**", "*.xml"), recursive=True))
    for rel in files:
        extract_xml(root, rel, catalogue)
    return catalogue


def pack_template(root, index):
    """A pack's own texts: those of the files it reaches outside res/ (the
    game's files are in the game's template, and translated there)."""
    catalogue = Catalogue()
    for rel in referenced_files(root, index):
        if not rel.startswith("res/"):
            extract_xml(root, rel, catalogue)
    return catalogue


def pack_folder(index):
    stem = os.path.splitext(os.path.basename(index))[0]
    return os.path.join(os.path.dirname(index), stem, "po"), stem


def templates(root):
    """(path of the template, its text, its number of strings) for the game and
    every pack with texts of its own."""
    result = []
    game = game_template(root)
    result.append(("res/po/tollbrook.pot", write_pot(game, "Tollbrook"), len(game)))
    for index in sorted(glob.glob(os.path.join(root, "mods", "*.tbkmod"))):
        rel = os.path.relpath(index, root)
        pack = pack_template(root, rel)
        if len(pack):
            folder, stem = pack_folder(rel)
            result.append((os.path.join(folder, stem + ".pot"),
                           write_pot(pack, "Tollbrook pack " + stem), len(pack)))
    return result


def update_translations(root, pot):
    for po in sorted(glob.glob(os.path.join(root, os.path.dirname(pot), "*.po"))):
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap",
                        po, os.path.join(root, pot)], check=True)
        print("extract_strings: updated %s" % os.path.relpath(po, root))


def main():
    args = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    args.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args.add_argument("--check", action="store_true")
    args.add_argument("--pack")
    args.add_argument("--out")
    a = args.parse_args()
    root = os.path.abspath(a.root)

    if a.pack:
        rel = os.path.relpath(os.path.abspath(a.pack), root)
        pack = pack_template(root, rel)
        folder, stem = pack_folder(rel)
        out = a.out or os.path.join(root, folder, stem + ".pot")
        os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            f.write(write_pot(pack, "Tollbrook pack " + stem))
        print("extract_strings: %s: %d strings" % (out, len(pack)))
        return 0

    stale = 0
    for rel, text, count in templates(root):
        path = os.path.join(root, rel)
        if a.check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                print("extract_strings: %s is not current: run tools/extract_strings.py" % rel,
                      file=sys.stderr)
                stale += 1
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("extract_strings: %s: %d strings" % (rel, count))
        update_translations(root, rel)
    if a.check and not stale:
        print("extract_strings: the templates are current")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
