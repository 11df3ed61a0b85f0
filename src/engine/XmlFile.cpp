#include "engine/XmlFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/Complaint.h"
#include "engine/PlayerContent.h"
#include "engine/Utf8.h"

namespace {

// The paths of the files read from disk, for a check of each.
std::set<std::string>& ReadFiles() {
    static std::set<std::string> files;
    return files;
}

// Every file holding a parsed buffer, so a position in the text can be
// traced back to its file and line. Never freed: a file held by a global
// may be released after every function's statics are gone.
std::vector<const XmlFile*>& LiveFiles() {
    static auto* files = new std::vector<const XmlFile*>;
    return *files;
}

int LineAt(const char* begin, const char* at) {
    return 1 + static_cast<int>(std::count(begin, at, '\n'));
}

}  // namespace

XmlFile::~XmlFile() { Release(); }

void XmlFile::Release() {
    if (buffer_ != nullptr) {
        // Whatever was held back about the file is summed up once it is read.
        if (fromFile_) gDiagnostics.Done(name_);
        auto& live = LiveFiles();
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    doc_.clear();
    buffer_.reset();
    size_ = 0;
}

XmlPlace XmlFile::PlaceOf(const XmlNode* node) {
    XmlPlace place;
    if (node == nullptr) return place;
    if (!Locate(node->name(), place.file, place.line)) return place;
    if (PathOf(node) == nullptr) place.file.clear();
    place.element.assign(node->name(), node->name_size());
    return place;
}

bool XmlFile::Locate(const char* text, std::string& file, int& line) {
    for (const XmlFile* live : LiveFiles()) {
        const char* begin = live->buffer_.get();
        if (begin == nullptr || text < begin || text > begin + live->size_) continue;
        file = live->name_;
        line = LineAt(begin, text);
        return true;
    }
    return false;
}

namespace {

// The parser descends one call per element, so a file of nothing but
// opening tags would run it out of stack. Real content nests a handful of
// levels; anything deeper than this is refused before parsing.
constexpr size_t kMaxDepth = 256;

// Skips to just past `end`, or to the end of the text.
const char* Past(const char* p, const char* end) {
    const char* found = std::strstr(p, end);
    return found != nullptr ? found + std::strlen(end) : p + std::strlen(p);
}

// Where the elements of the text first nest deeper than `limit`, walking
// them as the parser will (comments, CDATA, declarations and processing
// instructions hold no elements, and an empty-element tag opens nothing);
// null when they never do.
const char* TooDeep(const char* p, size_t limit) {
    size_t depth = 0;
    while ((p = std::strchr(p, '<')) != nullptr) {
        if (std::strncmp(p, "<!--", 4) == 0) {
            p = Past(p + 4, "-->");
        } else if (std::strncmp(p, "<![CDATA[", 9) == 0) {
            p = Past(p + 9, "]]>");
        } else if (p[1] == '?') {
            p = Past(p + 2, "?>");
        } else if (p[1] == '!') {
            p = Past(p + 2, ">");
        } else if (p[1] == '/') {
            if (depth > 0) --depth;
            p = Past(p + 2, ">");
        } else {
            // To the end of the tag; a quoted value may hold '>' or "/>".
            char quote = 0;
            const char* q = p + 1;
            for (; *q != '\0' && (quote != 0 || *q != '>'); ++q) {
                if (quote != 0 && *q == quote) {
                    quote = 0;
                } else if (quote == 0 && (*q == '"' || *q == '\'')) {
                    quote = *q;
                }
            }
            if (*q == '\0') return nullptr;
            if (q[-1] != '/' && ++depth > limit) return p;
            p = q + 1;
        }
    }
    return nullptr;
}

XmlFile* LiveFileOf(const XmlNode* node, const std::vector<const XmlFile*>& live) {
    const XmlDocument* doc = node != nullptr ? node->document() : nullptr;
    if (doc == nullptr) return nullptr;
    for (const XmlFile* file : live) {
        if (&const_cast<XmlFile*>(file)->Document() == doc) return const_cast<XmlFile*>(file);
    }
    return nullptr;
}

}  // namespace

const std::string* XmlFile::PathOf(const XmlNode* node) {
    const XmlFile* file = LiveFileOf(node, LiveFiles());
    return file != nullptr && file->fromFile_ ? &file->name_ : nullptr;
}

bool XmlFile::FirstOddNumber(const XmlNode* node) {
    XmlFile* file = LiveFileOf(node, LiveFiles());
    if (file == nullptr) return true;
    const bool first = !file->oddNumberSeen_;
    file->oddNumberSeen_ = true;
    return first;
}

bool XmlFile::Load(const std::string& path) {
    Release();
    fromFile_ = true;
    oddNumberSeen_ = false;

    std::FILE* f = std::fopen(ContentFile(path).c_str(), "rb");
    if (f == nullptr) {
        Complaint(path, "unreadable") << "Couldn't open " << path;
        return false;
    }
    // A directory opens fine here and seeks to an absurd "length"; only
    // regular files are read.
    struct stat info {};
    long length = -1;
    if (fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode) && std::fseek(f, 0, SEEK_END) == 0) {
        length = std::ftell(f);
    }
    if (length < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        Complaint(path, "unreadable") << "Couldn't open " << path;
        return false;
    }
    buffer_ = std::make_unique<char[]>(static_cast<size_t>(length) + 1);
    buffer_[length] = '\0';
    size_ = static_cast<size_t>(length);
    size_t got = std::fread(buffer_.get(), 1, static_cast<size_t>(length), f);
    std::fclose(f);
    if (got != static_cast<size_t>(length)) {
        buffer_.reset();
        size_ = 0;
        Complaint(path, "unreadable") << "Couldn't open " << path;
        return false;
    }
    return Parse(path);
}

bool XmlFile::LoadText(const std::string& text, const std::string& name) {
    Release();
    fromFile_ = false;
    oddNumberSeen_ = false;
    buffer_ = std::make_unique<char[]>(text.size() + 1);
    size_ = text.size();
    text.copy(buffer_.get(), text.size());
    buffer_[text.size()] = '\0';
    return Parse(name);
}

bool XmlFile::Parse(const std::string& name) {
    name_ = name;
    if (const char* deep = TooDeep(buffer_.get(), kMaxDepth); deep != nullptr) {
        Complaint(XmlPlace{fromFile_ ? name : "", LineAt(buffer_.get(), deep), "xml"}, "too-deep")
            << name << ": elements nested more than " << kMaxDepth << " deep";
        doc_.clear();
        buffer_.reset();
        size_ = 0;
        return false;
    }
    // rapidxml reports malformed documents by throwing; no loader should ever
    // see that, so a broken file simply counts as not loaded.
    try {
        // A closing tag that names another element is a typo the parser
        // would otherwise take for the right one, and the file read on
        // with whatever it then holds.
        doc_.parse<rapidxml::parse_validate_closing_tags>(buffer_.get());
    } catch (const rapidxml::parse_error& e) {
        // Where the parser gave up; past the end means the text ran out.
        const char* at = e.where<char>();
        const char* begin = buffer_.get();
        if (at == nullptr || at < begin || at > begin + size_) at = begin + size_;
        Complaint(XmlPlace{fromFile_ ? name : "", LineAt(begin, at), "xml"}, "not-xml")
            << name << ": " << e.what();
        doc_.clear();
        buffer_.reset();
        size_ = 0;
        return false;
    }
    LiveFiles().push_back(this);
    if (fromFile_) ReadFiles().insert(name);
    // Once the file is known, so each line can name its place.
    RepairText(name);
    return true;
}

void XmlFile::RepairText(const std::string& name) {
    // Every text is UTF-8 from here on: bytes that are not (a file saved as
    // Latin-1, a cut-off sequence) become U+FFFD, so the rest of the text
    // still shows, and each element that held some is named once.
    const auto repair = [this](const char* text, size_t size, std::string& what,
                               const std::string& where) -> const char* {
        const std::string_view view(text, size);
        if (ValidUtf8(view)) return nullptr;
        if (!what.empty()) what += ", ";
        what += where;
        const std::string repaired = RepairUtf8(view);
        return doc_.allocate_string(repaired.c_str(), repaired.size() + 1);
    };
    std::vector<XmlNode*> pending{&doc_};
    while (!pending.empty()) {
        XmlNode* node = pending.back();
        pending.pop_back();
        std::string what;
        if (node->type() == rapidxml::node_element) {
            for (XmlAttr* a = node->first_attribute(); a != nullptr; a = a->next_attribute()) {
                if (const char* fixed = repair(a->value(), a->value_size(), what,
                                               std::string("attribute ") + a->name())) {
                    a->value(fixed, std::strlen(fixed));
                }
            }
            if (const char* fixed = repair(node->value(), node->value_size(), what, "text")) {
                node->value(fixed, std::strlen(fixed));
            }
        }
        for (XmlNode* child = node->first_node(); child != nullptr; child = child->next_sibling()) {
            if (child->type() == rapidxml::node_element) {
                pending.push_back(child);
            } else if (child->type() == rapidxml::node_data ||
                       child->type() == rapidxml::node_cdata) {
                std::string ignored;
                if (const char* fixed = repair(child->value(), child->value_size(), ignored, "")) {
                    if (what.empty()) what = "text";
                    child->value(fixed, std::strlen(fixed));
                }
            }
        }
        if (!what.empty() && node->type() == rapidxml::node_element) {
            Complaint(node, "invalid-utf8", Severity::kWarning)
                << name << ": " << node->name() << " holds bytes that are not UTF-8 (" << what
                << "); they show as a replacement mark";
        }
    }
}

const std::set<std::string>& XmlFile::FilesRead() { return ReadFiles(); }

void XmlFile::ForgetFilesRead() { ReadFiles().clear(); }

XmlNode* XmlFile::Root(const char* name, bool echo) const {
    if (!Loaded()) return nullptr;
    XmlNode* root = doc_.first_node(name);
    if (root != nullptr || !echo) return root;
    // An empty file or a file of another kind: the loader's own "node not
    // found" alone would not say which file it was.
    const XmlNode* other = doc_.first_node();
    while (other != nullptr && other->type() != rapidxml::node_element) {
        other = other->next_sibling();
    }
    const std::string file = fromFile_ ? name_ : "";
    if (other == nullptr) {
        Complaint(file, "no-root") << name_ << ": no root element, expected \"" << name << "\"";
    } else {
        Complaint(other, "wrong-root")
            << name_ << ": the root element is \"" << std::string(other->name(), other->name_size())
            << "\", expected \"" << name << "\"";
    }
    return nullptr;
}
