/*
 * Turns the first check a path fails into a reason fit for a message, and reports such a reason as
 * a complaint.
 */
#include "engine/FileProblem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Complaint.h"

std::string FileProblem(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file is judged by its target.
    if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    if (::access(path.c_str(), R_OK) != 0) return std::strerror(errno);
    if (info.st_size == 0) return "the file is empty";
    return "";
}

void ReportUnreadable(const std::string& path, const std::string& reason) {
    Complaint(path, "unreadable") << "Couldn't open " << path << ": " << reason;
}
