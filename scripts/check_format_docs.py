#!/usr/bin/env python3
"""Checks that the file-format reference names every element and attribute
the game reads.

    scripts/check_format_docs.py [SRC_DIR [DOCS_DIR]]

It reads the C++ sources, finds every name passed to a reading call and
looks for it in the reference (docs/formats/*.md), where each name has to
appear in `code` (a name that only turns up in prose or in an example does
not count). Each missing name is printed as

    docs/formats: "name" is not described (read at src/file.cpp:12)

and the exit status is 1 when there is one.

Which calls read a name is found, not listed: rapidxml's own lookups
(first_node, next_sibling, first_attribute...) are where every read ends,
and any function that hands one of its parameters on to a reading call is a
reader too (FindAttr, LoadStr, Read<T>, a loader's own helper). A name
reaches a reader as a string literal, a parameter (then its callers are
read), a variable, a loop over a table or a brace list, or an element of a
named table; all of these are followed. A name the script cannot follow is
a fault of the script, and is printed as

    src/file.cpp:12: cannot tell which name `expr` reads

which fails the check too: teach the script the new way rather than let a
name slip by unseen. Element names that are compared rather than looked up
(child->name() == "player") are collected as well.

`--list` prints every name found with where it is read, and nothing else;
`--header` prints them as the C++ table the content checker holds every
element and attribute of a pack against (src/check/ReadNames.h), and
`--header-check` fails when that file is not what `--header` prints;
`--self-test` checks the script itself on a small loader that reads names in
each of the ways above (and one it cannot follow).
"""
import fnmatch
import pathlib
import re
import sys

# rapidxml's lookups by name; the name is their first argument.
SEEDS = ["first_node", "last_node", "next_sibling", "previous_sibling",
         "first_attribute", "last_attribute", "next_attribute", "previous_attribute"]

KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "else",
            "case", "do", "throw", "new", "delete", "static_cast", "reinterpret_cast",
            "const_cast", "dynamic_cast", "decltype", "alignof", "noexcept", "co_return"}

STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
IDENT = re.compile(r"[A-Za-z_]\w*")
# A parameter or variable declaration: a type, then a name, maybe a default.
DECLARATION = re.compile(
    r"^(?:const\s+|unsigned\s+|signed\s+|struct\s+)*[A-Za-z_][\w:]*(?:<.*>)?"
    r"(?:\s*[*&]+\s*|\s+)(?:const\s*)?([A-Za-z_]\w*)\s*(?:\[\s*\w*\s*\])?\s*(?:=\s*(.*))?$",
    re.S)


def strip_comments(text):
    """The text with comments blanked out; strings and line breaks stay."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching(text, i):
    """Index of the bracket closing the one at `i` (strings skipped)."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    stack = [pairs[text[i]]]
    j = i + 1
    while j < len(text):
        c = text[j]
        if c in "\"'":
            k = j + 1
            while k < len(text) and text[k] != c:
                k += 2 if text[k] == "\\" else 1
            j = k
        elif c in pairs:
            stack.append(pairs[c])
        elif c in ")}]":
            if not stack or c != stack[-1]:
                return -1
            stack.pop()
            if not stack:
                return j
        j += 1
    return -1


def split_top(text, sep=",", angles=False):
    """Splits at `sep` outside brackets and strings (and <> if `angles`)."""
    parts, depth, start, j = [], 0, 0, 0
    while j < len(text):
        c = text[j]
        if c in "\"'":
            k = j + 1
            while k < len(text) and text[k] != c:
                k += 2 if text[k] == "\\" else 1
            j = k
        elif c in "({[" or (angles and c == "<"):
            depth += 1
        elif c in ")}]" or (angles and c == ">" and text[j - 1] != "-"):
            depth -= 1
        elif depth == 0 and text.startswith(sep, j) and not (
                sep == ":" and (text.startswith("::", j) or text[j - 1] == ":")):
            parts.append(text[start:j])
            start = j + len(sep)
        j += 1
    parts.append(text[start:])
    return [p.strip() for p in parts]


class Source:
    def __init__(self, path, root):
        self.path = path
        self.rel = str(path.relative_to(root.parent)) if root.parent in path.parents else str(path)
        self.text = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
        self.functions = self.find_functions()
        # Member functions defined here: an unqualified call of that name
        # inside this file means the member, as C++ lookup has it.
        self.members = {f["name"]: f["owner"] for f in self.functions if f["owner"]}
        self.definitions = {f["open"] for f in self.functions}

    def line(self, pos):
        return self.text.count("\n", 0, pos) + 1

    def find_functions(self):
        """Every function or lambda body with its parameters."""
        found = []
        for m in re.finditer(r"(\]|\b[A-Za-z_]\w*)\s*(?:<[^;(){}]*>)?\s*\(", self.text):
            name = m.group(1)
            if name in KEYWORDS:
                continue
            open_at = m.end() - 1
            close = matching(self.text, open_at)
            if close < 0:
                continue
            after = re.match(r"(?:\s|const\b|noexcept\b|override\b|final\b|mutable\b|"
                             r"->\s*[\w:<>*&\s]+?(?=\{))*\{", self.text[close + 1:])
            if not after:
                continue
            body = close + after.end()
            end = matching(self.text, body)
            if end < 0:
                continue
            params = [p for p in split_top(self.text[open_at + 1:close], ",", angles=True) if p]
            names = []
            for p in params:
                d = DECLARATION.match(p)
                names.append(d.group(1) if d else p.split()[-1].lstrip("*&"))
            owner = re.search(r"([A-Za-z_]\w*)\s*::\s*$", self.text[:m.start()])
            found.append({"name": "<lambda>" if name == "]" else name,
                          "owner": owner.group(1) if owner else None, "open": open_at,
                          "params": names, "start": body, "end": end})
        return found

    def enclosing(self, pos):
        """The functions around `pos`, innermost first (a lambda, then the
        function it is written in)."""
        around = [f for f in self.functions if f["start"] < pos < f["end"]]
        return sorted(around, key=lambda f: -f["start"])


class Collector:
    def __init__(self, root):
        self.root = root
        self.sources = [Source(p, root) for p in sorted(root.rglob("*"))
                        if p.suffix in (".cpp", ".h")]
        # (function name, class or None) -> argument positions holding a name
        self.readers = {(name, "rapidxml"): {0} for name in SEEDS}
        self.names = {}  # name -> {file: first line where it is read there}
        self.blind = []  # "file:line: ..." for names the script cannot follow
        self.members = {(f["name"], f["owner"]) for s in self.sources for f in s.functions
                        if f["owner"]}

    def add(self, name, src, pos):
        if name:
            self.names.setdefault(name, {}).setdefault(src.rel, src.line(pos))

    def literals(self, text):
        return STRING.findall(text)

    # -- following an expression back to the names it can hold --

    def resolve(self, expr, src, pos, depth=0):
        """Names `expr` can hold, or None when it cannot be followed. May
        make the enclosing function a reader (its callers are then read)."""
        expr = expr.strip()
        if depth > 8:
            return None
        if STRING.search(expr):
            return self.literals(expr)
        if expr in ("", "nullptr", "NULL", "0"):
            return []
        expr = re.sub(r"\.(c_str|data)\(\)$", "", expr)
        expr = re.sub(r"^[*&(]+|\)+$", "", expr).strip()
        m = re.match(r"([A-Za-z_]\w*)(?:\s*(?:\[[^\]]*\]|\.|->|\.at\([^)]*\))\s*[\w.\[\]>-]*)?$",
                     expr)
        if not m:
            return None
        base = m.group(1)
        # A lambda sees the names of the function it is written in.
        for func in src.enclosing(pos):
            if base in func["params"]:
                index = func["params"].index(base)
                if func["name"] == "<lambda>":
                    return None
                key = (func["name"], func["owner"])
                if index not in self.readers.setdefault(key, set()):
                    self.readers[key].add(index)
                    self.changed = True
                return []
            region = src.text[func["start"]:pos]
            # A loop variable (or one of a structured binding) over a range.
            for loop in reversed(list(re.finditer(r"\bfor\s*\(", region))):
                open_at = func["start"] + loop.end() - 1
                close = matching(src.text, open_at)
                parts = split_top(src.text[open_at + 1:close], ":")
                if len(parts) == 2 and base in IDENT.findall(parts[0]):
                    return self.resolve(parts[1], src, open_at + 1, depth + 1)
            found = self.declared(base, region)
            if found is not None:
                return self.resolve(found, src, pos, depth + 1)
        for text in self.scopes(src):
            found = self.declared(base, text)
            if found is not None:
                return self.literals(found) if STRING.search(found) else None
        return None

    def declared(self, name, text):
        """The initializer of the last declaration of `name` in `text`."""
        last = None
        for m in re.finditer(r"[\w>*&\]]\s+[*&]*\s*" + name + r"\s*(\[[^\]]*\])?\s*(=|\{)", text):
            start = m.end() - 1
            if text[start] == "=":
                end = start + 1
                while end < len(text) and text[end] not in ";":
                    if text[end] in "({[":
                        end = matching(text, end)
                        if end < 0:
                            break
                    end += 1
                last = text[start + 1:end]
            else:
                end = matching(text, start)
                last = text[start:end + 1] if end > 0 else None
        return last

    def scopes(self, src):
        """Where a table named in `src` may be defined: the file, its header,
        then every source."""
        yield src.text
        header = src.path.with_suffix(".h")
        for other in self.sources:
            if other.path == header:
                yield other.text
        for other in self.sources:
            if other.path not in (src.path, header):
                yield other.text

    # -- reading calls --

    def calls(self, src):
        """(interpretations, position, arguments, is a declaration, name) of
        every call of a reader in `src`; an interpretation is the set of
        argument positions that hold a name."""
        names = {name for name, _ in self.readers}
        pattern = re.compile(r"(\.|->|::)?\s*\b(" + "|".join(map(re.escape, sorted(names))) +
                             r")\s*(?:<[^;(){}]*>)?\s*\(")
        for m in pattern.finditer(src.text):
            name, via = m.group(2), m.group(1)
            open_at = m.end() - 1
            close = matching(src.text, open_at)
            if close < 0:
                continue
            if via in (".", "->"):
                ways = self.member_ways(name, src, m.start())
            else:
                # Unqualified inside a class that has its own member of that
                # name means the member ("Read(slot, name, path)" in
                # ImageCache is not Read<T>); otherwise the free function.
                ways = [self.readers.get((name, src.members.get(name)), set())]
            ways = [w for w in ways if w]
            if not ways:
                continue
            inner = src.text[open_at + 1:close]
            args = split_top(inner)
            declaration = open_at in src.definitions or any(
                DECLARATION.match(a) and not STRING.match(a) for a in args)
            if declaration:
                args = split_top(inner, ",", angles=True)
            yield ways, open_at, args, declaration, name

    def member_ways(self, name, src, pos):
        """The readings of `obj.name(...)`: the reader of the object's class
        when the script can tell the class, none when that class's `name`
        reads nothing, else every class's reader of that name."""
        if (name, "rapidxml") in self.readers:
            return [self.readers[(name, "rapidxml")]]
        # `pos` is where ". name(" or "-> name(" starts: the object is before it.
        obj = re.search(r"(\w+)\s*(?:\[[^\]]*\])?\s*$", src.text[max(0, pos - 120):pos])
        cls = self.class_of(obj.group(1), src, pos) if obj else None
        if cls is not None:
            if (name, cls) in self.readers:
                return [self.readers[(name, cls)]]
            if (name, cls) in self.members:
                return []
        return [v for (n, owner), v in self.readers.items() if n == name and owner]

    def class_of(self, var, src, pos):
        """The class `var` is declared with, when one of ours declares it."""
        decl = re.compile(r"\b([A-Z]\w*)(?:<[^;<>]*>)?\s*[*&]?\s*\b" + re.escape(var) +
                          r"\s*(?:[;={(,)]|\[)")
        for text in self.scopes(src):
            # Here, the nearest declaration before the use (a member may be
            # declared further down its class); elsewhere, any.
            before = decl.findall(text[:pos]) if text is src.text else []
            found = before or decl.findall(text)
            if found:
                return found[-1] if before else found[0]
        return None

    def scan_calls(self):
        for src in self.sources:
            for ways, pos, args, declaration, name in self.calls(src):
                if declaration:
                    # Its default is read when a call leaves the name out.
                    for index in sorted(set().union(*ways)):
                        decl = DECLARATION.match(args[index]) if index < len(args) else None
                        for lit in self.literals(decl.group(2) or "") if decl else ():
                            self.add(lit, src, pos)
                    continue
                # The call is followed as every way that makes sense of it;
                # it is blind only when no way does.
                blind = None
                understood = False
                for indexes in ways:
                    names, ok = [], True
                    for index in sorted(indexes):
                        if index >= len(args) or not args[index]:
                            continue
                        found = self.resolve(args[index], src, pos)
                        if found is None:
                            ok = False
                            blind = blind or (f"{src.rel}:{src.line(pos)}: cannot tell which "
                                              f"name `{args[index]}` reads (argument "
                                              f"{index + 1} of {name})")
                        else:
                            names += found
                    if ok:
                        understood = True
                        for lit in names:
                            self.add(lit, src, pos)
                if not understood and blind:
                    self.blind.append(blind)

    def scan_compared_names(self):
        """Element and attribute names tested with name() rather than looked up."""
        for src in self.sources:
            for m in re.finditer(r"(?:->|\.)\s*name\s*\(\s*\)", src.text):
                start = max(src.text.rfind(c, 0, m.start()) for c in ";{}") + 1
                ends = [e for e in (src.text.find(c, m.end()) for c in ";{") if e >= 0]
                statement = src.text[start:min(ends) if ends else len(src.text)]
                if "<<" in statement:
                    continue  # named in a message
                if re.search(r"==|!=|strcmp|compare", statement):
                    literals = self.literals(statement)
                    for lit in literals:
                        self.add(lit, src, m.start())
                    if not literals:
                        # Compared with a name held elsewhere: follow it as a
                        # reader's argument ("Named(node, element)").
                        owner = re.match(r"\s*(?:->|\.)", src.text[m.start():])
                        subject = re.findall(r"(\w+)\s*(?:->|\.)\s*name\s*\(", statement)
                        # Variables only: not members (after . or ->),
                        # not qualified names, not keywords or functions.
                        words = set(re.findall(r"(?<![\w.>:])([A-Za-z_]\w*)\b(?!\s*[(:])",
                                               statement)) - set(subject) - KEYWORDS - {
                            "std", "true", "false", "nullptr"}
                        for word in sorted(words):
                            if self.resolve(word, src, m.start()) is None:
                                self.blind.append(f"{src.rel}:{src.line(m.start())}: cannot tell "
                                                  f"which name `{word}` is compared with")
                    continue
                stored = re.search(r"([\w.]+)\s*(?:\.assign\s*\(|=[^=]|\()[^;]*name\s*\(",
                                   statement)
                around = src.enclosing(m.start())
                func = around[0] if around else None
                if stored and func is not None:
                    var = stored.group(1)
                    body = src.text[m.end():func["end"]]
                    tests = re.findall(re.escape(var) + r'\s*[!=]=\s*"([^"]*)"|"([^"]*)"\s*[!=]=\s*'
                                       + re.escape(var), body)
                    for a, b in tests:
                        self.add(a or b, src, m.start())
                    # Kept but never compared: the element's name is free
                    # (the controls file names its actions as it likes).
                    continue
                self.blind.append(f"{src.rel}:{src.line(m.start())}: cannot tell how the "
                                  f"name() read here is used")

    def run(self):
        self.changed = True
        while self.changed:
            self.changed = False
            self.names.clear()
            self.blind.clear()
            self.scan_calls()
            self.scan_compared_names()
        return self


# The ways a loader hands a name to a reader, each of which the script must
# follow; --self-test reads these files and compares.
SELF_TEST_FILES = {
    "Readers.h": """
        const XmlAttr* FindAttr(const char* name, const XmlNode* node);
        bool LoadStr(std::string& out, const char* name, const XmlNode* node);
        template <typename T>
        T Read(const XmlNode* node, const char* name, T fallback) {
            return FindAttr(name, node) != nullptr ? T{} : fallback;
        }
        bool LoadColor(Color& c, const XmlNode* node, const char* r = "r_default");
    """,
    "Readers.cpp": """
        const XmlAttr* FindAttr(const char* name, const XmlNode* node) {
            return node->first_attribute(name);
        }
        bool LoadStr(std::string& out, const char* name, const XmlNode* node) {
            return FindAttr(name, node) != nullptr;
        }
        bool LoadColor(Color& c, const XmlNode* node, const char* r) {
            return LoadStr(c.text, r, node);
        }
    """,
    "Loader.cpp": """
        namespace {
        constexpr const char* kStats[] = {"table_a", "table_b"};
        // A helper that hands its parameter on is a reader too.
        const XmlNode* Child(const XmlNode* parent, const char* name) {
            return parent->first_node(name);
        }
        void ReadAll(const XmlNode* node, std::initializer_list<std::pair<const char*, int*>> list) {
            for (const auto& [name, field] : list) *field = Read(node, name, *field);
        }
        bool Named(const XmlNode* node, const std::string& name) {
            return std::string(node->name(), node->name_size()) == name;
        }
        }  // namespace
        const XmlNode* Lines::Find(const XmlNode* node, const char* element) {
            return node->first_node(element);
        }
        int Shelf::Find(int where, int count) { return where + count; }
        void Load(const XmlNode* root) {
            Shelf shelf;
            shelf.Find(Pick(), 2);  // another class's Find: no name read
            Lines lines;
            lines.Find(root, "found_by_class");
            Named(root, "named");
            Child(root, "literal");
            for (size_t i = 0; i < 2; ++i) root->first_attribute(kStats[i]);
            for (auto [attribute, field] : {std::pair{"loop_a", &x}, std::pair{"loop_b", &y}}) {
                LoadStr(*field, attribute, root);
            }
            ReadAll(root, {{"braced", &z}});
            const char* picked = flag ? "either" : "or";
            root->first_node(picked);
            LoadColor(c, root);
            if (std::string(root->name(), root->name_size()) == "compared") return;
            std::cerr << root->name() << "\\n";  // a message, not a read
            root->first_node(Pick());
        }
    """,
}
SELF_TEST_NAMES = {"table_a", "table_b", "literal", "loop_a", "loop_b", "braced", "either",
                   "or", "r_default", "compared", "named", "found_by_class"}


def self_test():
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp) / "src"
        root.mkdir()
        for name, text in SELF_TEST_FILES.items():
            (root / name).write_text(text, encoding="utf-8")
        found = Collector(root).run()
    problems = []
    if set(found.names) != SELF_TEST_NAMES:
        problems.append(f"self-test: missed {sorted(SELF_TEST_NAMES - set(found.names))}, "
                        f"wrongly found {sorted(set(found.names) - SELF_TEST_NAMES)}")
    if len(found.blind) != 1 or "Pick()" not in found.blind[0]:
        problems.append(f"self-test: the name read through Pick() should be the one blind "
                        f"spot, got {found.blind}")
    for line in problems:
        print(line)
    return 1 if problems else 0


# Children a loader reads by their place, whatever they are called: the
# names the reference gives them, with the reader that walks them, so the
# checker does not call them unknown.
READ_BY_PLACE = {"frame": "src/world/MoveFile.cpp", "person": "src/world/LevelFile.cpp",
                 "cond": "src/world/SpriteCondition.cpp"}


def names_header(names):
    """The C++ header that gives the content checker the same names."""
    names = set(names) | set(READ_BY_PLACE)
    lines = ["// Made by scripts/check_format_docs.py --header from the loaders' reading",
             "// calls; CTest docs.reference fails when it is not what they read now.",
             "#pragma once", "", "#include <array>", "#include <string_view>", "",
             "// Every element and attribute name the game's readers look up, sorted.",
             # One name a line whatever clang-format's packing of a long list
             # makes of its number of names, so a new name is a one-line change.
             "// clang-format off",
             f"inline constexpr std::array<std::string_view, {len(names)}> kReadNames = {{"]
    lines += [f'    "{name}",' for name in sorted(names)]
    lines += ["};", "// clang-format on", ""]
    return "\n".join(lines)


SOURCES = re.compile(r"<!--\s*sources:(.*?)-->", re.S)


def pages(docs):
    """(page name, words in `code`, source patterns it describes) per page."""
    found = []
    for page in sorted(docs.glob("*.md")):
        text = page.read_text(encoding="utf-8")
        patterns = [w for m in SOURCES.findall(text) for w in m.split() if "/" in w]
        text = re.sub(r"```.*?```", "", text, flags=re.S)
        words = set()
        for span in re.findall(r"`([^`\n]+)`", text):
            words.update(re.findall(r"[A-Za-z_][\w-]*", span))
        found.append((page.name, words, patterns))
    return found


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    here = pathlib.Path(__file__).resolve().parent.parent
    src = pathlib.Path(args[0]) if args else here / "src"
    docs = pathlib.Path(args[1]) if len(args) > 1 else here / "docs" / "formats"
    if "--self-test" in argv:
        return self_test()
    found = Collector(src.resolve()).run()
    if "--header" in argv or "--header-check" in argv:
        header = names_header(found.names)
        if "--header" in argv:
            sys.stdout.write(header)
            return 0
        committed = here / "src" / "check" / "ReadNames.h"
        if committed.read_text(encoding="utf-8") != header:
            print(f"{committed.relative_to(here)}: not the names the loaders read; "
                  f"remake it with scripts/check_format_docs.py --header")
            return 1
        return 0
    if "--list" in argv:
        for name, places in sorted(found.names.items()):
            print(name + "\t" + " ".join(f"{f}:{n}" for f, n in sorted(places.items())))
        return 0
    if not found.names:
        print(f"{src}: no reading calls found")
        return 1
    problems = list(found.blind)
    reference = pages(docs)
    # Each page says which sources it describes ("<!-- sources: ... -->",
    # patterns relative to the project); a name read in a source must be
    # described on one of the pages that claim it.
    readers = sorted({f for places in found.names.values() for f in places})
    claims = {f: [p for p in reference if any(fnmatch.fnmatch(f, pat) for pat in p[2])]
              for f in readers}
    for f in readers:
        if not claims[f]:
            problems.append(f"{f}: reads element or attribute names, but no page of "
                            f"{docs.name}/ lists it in its sources")
    # A source the index page claims reads names of every kind of file (the
    # shared readers, the content checker): any page may describe them.
    for f in readers:
        if any(page == "README.md" for page, _, _ in claims[f]):
            claims[f] = reference
    for name, places in sorted(found.names.items()):
        for f, line in sorted(places.items()):
            if claims[f] and not any(name in words for _, words, _ in claims[f]):
                where = ", ".join(page for page, _, _ in claims[f])
                where = "any page" if claims[f] is reference else where
                problems.append(f"{f}:{line}: \"{name}\" is read here but not described in {where}")
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
