#include "engine/PlayerContent.h"

#include <sys/stat.h>

#include <utility>

namespace {

std::string gRoot;

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

void SetPlayerContentRoot(std::string root) { gRoot = std::move(root); }

std::string ContentFile(const std::string& path) {
    if (gRoot.empty() || path.empty() || path[0] == '/' || Exists(path)) return path;
    std::string theirs = gRoot + "/" + path;
    return Exists(theirs) ? theirs : path;
}
