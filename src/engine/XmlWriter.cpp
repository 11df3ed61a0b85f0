#include "engine/XmlWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <rapidxml/rapidxml_print.hpp>

#include "engine/Complaint.h"

XmlWriter::XmlWriter() {
    XmlNode* decl = doc_.allocate_node(rapidxml::node_declaration);
    decl->append_attribute(doc_.allocate_attribute("version", "1.0"));
    decl->append_attribute(doc_.allocate_attribute("encoding", "utf-8"));
    doc_.append_node(decl);
}

XmlNode* XmlWriter::Add(XmlNode* parent, const char* name, const std::string& text) {
    const char* value =
        text.empty() ? nullptr : doc_.allocate_string(text.c_str(), text.size() + 1);
    XmlNode* node = doc_.allocate_node(rapidxml::node_element, doc_.allocate_string(name), value, 0,
                                       text.size());
    (parent != nullptr ? parent : &doc_)->append_node(node);
    return node;
}

void XmlWriter::Attr(XmlNode* node, const char* name, const std::string& value) {
    node->append_attribute(doc_.allocate_attribute(
        doc_.allocate_string(name), doc_.allocate_string(value.c_str(), value.size() + 1), 0,
        value.size()));
}

std::string XmlWriter::Print() const {
    std::string out;
    rapidxml::print(std::back_inserter(out), doc_);
    return out;
}

namespace {

// The folder part of a path, "." for a bare file name.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool Fail(const std::string& path, int error) {
    Complaint(path, "unwritable") << "Couldn't write " << path << ": " << std::strerror(error);
    return false;
}

// What mkstemp makes of the name: the file's own name, a dot and six letters
// or digits in place of these.
constexpr const char* kTemporarySuffix = ".XXXXXX";

}  // namespace

bool XmlWriter::IsTemporaryName(const std::string& fileName, const std::string& extension) {
    const std::string suffix = kTemporarySuffix;
    if (fileName.size() < extension.size() + suffix.size()) return false;
    const size_t dot = fileName.size() - suffix.size();
    if (fileName[dot] != '.' ||
        fileName.compare(dot - extension.size(), extension.size(), extension) != 0) {
        return false;
    }
    for (size_t i = dot + 1; i < fileName.size(); ++i) {
        const char c = fileName[i];
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

bool XmlWriter::Save(const std::string& path) const {
    const std::string text = Print();
    // A fresh name beside the file that nothing else can hold: a leftover
    // temporary file or folder never blocks a save.
    std::string temp = path + kTemporarySuffix;
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Fail(path, errno);

    // The new file keeps the old one's permissions; a first save gets the
    // usual ones rather than mkstemp's private 0600.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    int error = 0;
    size_t written = 0;
    while (error == 0 && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) written += static_cast<size_t>(n);
    }
    // On disk before the rename, or a power cut could leave the new name on
    // an empty file.
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        std::remove(temp.c_str());
        return Fail(path, error);
    }
    // The rename itself lives in the folder: sync it too, so the new name
    // survives a power cut.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}
