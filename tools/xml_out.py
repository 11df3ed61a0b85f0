"""The XML printer every generator shares: declaration, one element per line,
tab indentation, attributes in the order given, the way the game itself
writes its files. It needs nothing but the standard library, so the Tiled
converter can print level files with it too."""

DECLARATION = '<?xml version="1.0" encoding="utf-8"?>\n'


class El:
    """A tiny XML element: name, ordered attributes, text or children."""

    def __init__(self, name, attrs=None, text=None, children=None, comment=None):
        self.name = name
        self.attrs = attrs or []
        self.text = text
        self.children = children or []
        self.comment = comment

    def add(self, child):
        self.children.append(child)
        return child


def _escape(value):
    return str(value).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def _render(el, depth, out):
    pad = "\t" * depth
    if el.comment is not None:
        out.append("%s<!-- %s -->\n" % (pad, el.comment))
        return
    attrs = "".join(' %s="%s"' % (k, _escape(v)) for k, v in el.attrs)
    if el.children:
        out.append("%s<%s%s>\n" % (pad, el.name, attrs))
        for child in el.children:
            _render(child, depth + 1, out)
        out.append("%s</%s>\n" % (pad, el.name))
    elif el.text is not None:
        out.append("%s<%s%s>%s</%s>\n" % (pad, el.name, attrs, _escape(el.text), el.name))
    else:
        out.append("%s<%s%s/>\n" % (pad, el.name, attrs))


def to_text(root):
    out = [DECLARATION]
    _render(root, 0, out)
    return "".join(out)


def note(text):
    return El(None, comment=text)
