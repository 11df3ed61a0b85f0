#include "engine/XmlFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <iostream>
#include <unordered_map>

namespace {

// Every live file by its document, for the readers' messages.
std::unordered_map<const XmlDocument*, XmlFile*>& Files() {
    static std::unordered_map<const XmlDocument*, XmlFile*> files;
    return files;
}

}  // namespace

XmlFile::XmlFile() { Files()[&doc_] = this; }

XmlFile::~XmlFile() { Files().erase(&doc_); }

const std::string* XmlFile::PathOf(const XmlNode* node) {
    const XmlDocument* doc = node != nullptr ? node->document() : nullptr;
    if (doc == nullptr) return nullptr;
    const auto found = Files().find(doc);
    if (found == Files().end() || !found->second->fromFile_) return nullptr;
    return &found->second->name_;
}

bool XmlFile::FirstOddNumber(const XmlNode* node) {
    const XmlDocument* doc = node != nullptr ? node->document() : nullptr;
    const auto found = doc != nullptr ? Files().find(doc) : Files().end();
    if (found == Files().end()) return true;
    const bool first = !found->second->oddNumberSeen_;
    found->second->oddNumberSeen_ = true;
    return first;
}

bool XmlFile::Load(const std::string& path) {
    buffer_.reset();
    doc_.clear();
    fromFile_ = true;
    oddNumberSeen_ = false;

    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        std::cerr << "Couldn't open " << path << "\n";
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
        std::cerr << "Couldn't open " << path << "\n";
        return false;
    }
    buffer_ = std::make_unique<char[]>(static_cast<size_t>(length) + 1);
    buffer_[length] = '\0';
    size_t got = std::fread(buffer_.get(), 1, static_cast<size_t>(length), f);
    std::fclose(f);
    if (got != static_cast<size_t>(length)) {
        buffer_.reset();
        std::cerr << "Couldn't open " << path << "\n";
        return false;
    }
    return Parse(path);
}

bool XmlFile::LoadText(const std::string& text, const std::string& name) {
    buffer_.reset();
    doc_.clear();
    fromFile_ = false;
    oddNumberSeen_ = false;
    buffer_ = std::make_unique<char[]>(text.size() + 1);
    text.copy(buffer_.get(), text.size());
    buffer_[text.size()] = '\0';
    return Parse(name);
}

bool XmlFile::Parse(const std::string& name) {
    name_ = name;
    // rapidxml reports malformed documents by throwing; no loader should ever
    // see that, so a broken file simply counts as not loaded.
    try {
        doc_.parse<0>(buffer_.get());
    } catch (const rapidxml::parse_error& e) {
        std::cerr << name << ": " << e.what() << "\n";
        doc_.clear();
        buffer_.reset();
        return false;
    }
    return true;
}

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
    if (other == nullptr) {
        std::cerr << name_ << ": no root element, expected \"" << name << "\"\n";
    } else {
        std::cerr << name_ << ": the root element is \""
                  << std::string(other->name(), other->name_size()) << "\", expected \"" << name
                  << "\"\n";
    }
    return nullptr;
}
