#!/usr/bin/env python3
"""Seeds the fuzzers' corpora from the game's own content and writes their
dictionary.

Every XML file of res/ and mods/ goes to the corpus of each harness that
reads its kind (by its root element), and all of them to the XML harness;
saved games given with --saves go to the save harness. The dictionary
(fuzz/xml.dict) holds every element and attribute name the content uses, the
short attribute words it uses often, and the pieces of XML syntax and the
numbers at the edges of the readers' types.

    fuzz/seed_corpus.py [--saves FOLDER]

Seeds are named after their source file; the campaign (scripts/fuzz.sh)
merges and minimises the corpora afterwards.
"""
import argparse
import collections
import pathlib
import shutil
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"

# Root element -> the harnesses that read files of that kind.
HARNESSES = {
    "settings": ["settings"],
    "config": ["content_index"],
    "world": ["content_index"],
    "controls": ["controls"],
    "res": ["lists"],
    "fonts": ["lists"],
    "effects": ["lists"],
    "music": ["lists"],
    "main_menu": ["layouts"],
    "hud": ["layouts"],
    "layout": ["layouts"],
    "objectives": ["layouts"],
    "inventory": ["layouts"],
    "conversation": ["layouts", "conversation"],
    "wordsmith": ["conversation"],
    "level": ["level"],
    "movement": ["movement"],
    "movelist": ["moves"],
    "moves": ["moves"],
    "characters": ["people"],
    "people": ["people"],
    "event_list": ["events"],
    "events": ["events"],
    "items": ["items"],
    "map": ["map"],
    "save": ["save"],
}

SYNTAX = [
    '<?xml version="1.0" encoding="utf-8"?>', "\xef\xbb\xbf", "<!--", "-->", "<![CDATA[", "]]>",
    "<!DOCTYPE", "/>", "&amp;", "&lt;", "&quot;", "&#", "&#x", "=\"\"", "true", "false",
]
NUMBERS = ["0", "-1", "1", "255", "256", "32767", "32768", "-32768", "-32769", "65535", "65536",
           "2147483647", "2147483648", "-2147483648", "4294967296", "99999999999999999999"]


def escape(text):
    out = []
    for byte in text.encode("latin-1", "backslashreplace"):
        ch = chr(byte)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= byte < 127:
            out.append(ch)
        else:
            out.append("\\x%02X" % byte)
    return '"' + "".join(out) + '"'


def content_files():
    for folder in ("res", "mods"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".xml", ".tbkmod") and path.is_file():
                yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--saves", type=pathlib.Path, help="a folder of saved games (.tbk)")
    args = parser.parse_args()

    files = list(content_files())
    if args.saves:
        files += sorted(args.saves.glob("*.tbk"))
    elements, attributes, words = set(), set(), collections.Counter()
    for path in files:
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError as error:
            print(f"{path.relative_to(ROOT) if path.is_relative_to(ROOT) else path}: {error}")
            continue
        name = str(path.relative_to(ROOT) if path.is_relative_to(ROOT) else path.name)
        seed = name.replace("/", "_")
        for harness in HARNESSES.get(root.tag, []) + ["xml"]:
            (CORPUS / harness).mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, CORPUS / harness / seed)
        for node in root.iter():
            elements.add(node.tag)
            for key, value in node.attrib.items():
                attributes.add(key)
                if 0 < len(value) <= 12 and not value.lstrip("-+").isdigit():
                    words[value] += 1

    entries = [f"<{e}" for e in sorted(elements)] + [f"</{e}>" for e in sorted(elements)]
    entries += [f' {a}="' for a in sorted(attributes)]
    entries += sorted(w for w, n in words.items() if n >= 3)
    entries += SYNTAX + NUMBERS
    seen, lines = set(), ["# Element and attribute names of the game's content, made by fuzz/seed_corpus.py."]
    for entry in entries:
        if entry not in seen:
            seen.add(entry)
            lines.append(escape(entry))
    (ROOT / "fuzz" / "xml.dict").write_text("\n".join(lines) + "\n")
    for harness in sorted(p.name for p in CORPUS.iterdir()):
        print(f"{harness}: {len(list((CORPUS / harness).iterdir()))} seeds")


if __name__ == "__main__":
    main()
