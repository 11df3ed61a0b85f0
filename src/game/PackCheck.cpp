#include "game/PackCheck.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "core/GameFolders.h"

extern char** environ;

namespace {

// Long enough for a large pack on a slow machine; a checker that hangs must
// not hang the game with it.
constexpr int kTimeLimitMs = 5000;

std::string CheckerPath() {
    const std::string folder = ExecutableDir();
    if (folder.empty()) return "";
    const std::filesystem::path checker = std::filesystem::path(folder) / "tollbrook-check";
    return ::access(checker.c_str(), X_OK) == 0 ? checker.string() : "";
}

// Runs the checker over `contentIndex` and returns what it printed, empty
// when it could not be run to its end.
std::string RunChecker(const std::string& checker, const std::string& contentIndex) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The index goes as an argument of its own, never through a shell.
    std::string program = checker, index = contentIndex;
    char* argv[] = {program.data(), index.data(), nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, checker.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return "";
    }
    std::string text;
    bool whole = true;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeLimitMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              end - std::chrono::steady_clock::now())
                              .count();
        pollfd wait{out[0], POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) {
            whole = false;
            break;
        }
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(out[0]);
    if (!whole) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return whole ? text : "";
}

}  // namespace

bool AlreadyTold(const std::string& checkerLine, const std::vector<std::string>& told) {
    // "file:line: element: message": the message is what the loaders'
    // lines say too, in their own words around it.
    size_t at = checkerLine.find(": ");
    if (at != std::string::npos) at = checkerLine.find(": ", at + 2);
    if (at == std::string::npos) return false;
    std::string message = checkerLine.substr(at + 2);
    if (message.rfind("warning: ", 0) == 0) message.erase(0, 9);
    return std::any_of(told.begin(), told.end(), [&message](const std::string& line) {
        return line.find(message) != std::string::npos;
    });
}

bool AboutOneOf(const std::string& checkerLine, const std::vector<std::string>& files) {
    const size_t colon = checkerLine.find(':');
    if (colon == std::string::npos) return false;
    const std::filesystem::path file =
        std::filesystem::path(checkerLine.substr(0, colon)).lexically_normal();
    return std::any_of(files.begin(), files.end(), [&file](const std::string& changed) {
        return std::filesystem::path(changed).lexically_normal() == file;
    });
}

std::vector<std::string> PackCheckProblems(const std::string& contentIndex,
                                           const std::vector<std::string>& changed,
                                           const std::vector<std::string>& told) {
    if (changed.empty()) return {};
    const std::string checker = CheckerPath();
    if (checker.empty()) return {};
    std::istringstream lines(RunChecker(checker, contentIndex));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);) {
        // The last line counts the problems: the overlay counts them itself.
        if (line.empty() || line.rfind(contentIndex + ": ", 0) == 0) continue;
        if (AboutOneOf(line, changed) && !AlreadyTold(line, told)) found.push_back(line);
    }
    return found;
}
