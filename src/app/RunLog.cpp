#include "app/RunLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <vector>

#include "engine/Placeholders.h"
#include "engine/Translation.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarker = "last-crash";

// What the crash handler needs, prepared beforehand: it may only call what
// is safe in a signal handler.
int gSavedStderr = -1;
pid_t gCopier = -1;
char gLogPath[4096] = "";
char gMarkerPath[4096] = "";

void WriteAll(int fd, const char* text, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, text, size);
        if (n <= 0) return;
        text += n;
        size -= static_cast<size_t>(n);
    }
}

void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

// The child that copies the pipe to the real stderr and to the log. It
// outlives a crash of the game, so the game's last lines are never lost, and
// ignores the signals a terminal sends the whole group, since the game may
// still be writing after a Ctrl+C.
[[noreturn]] void CopyLines(int from, int log) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(signal, SIG_IGN);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        WriteAll(gSavedStderr, buffer, static_cast<size_t>(n));
        WriteAll(log, buffer, static_cast<size_t>(n));
    }
    ::_exit(0);
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        default:
            return "a signal";
    }
}

void OnCrash(int signal) {
    WriteText(STDERR_FILENO, "Tollbrook crashed (");
    WriteText(STDERR_FILENO, SignalName(signal));
    WriteText(STDERR_FILENO, "). Backtrace:\n");
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    WriteText(STDERR_FILENO, "The crash report is ");
    WriteText(STDERR_FILENO, gLogPath);
    WriteText(STDERR_FILENO, "\n");
    const int marker = ::open(gMarkerPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (marker >= 0) {
        WriteText(marker, gLogPath);
        ::close(marker);
    }
    RunLog::Finish();
    // The handler was reset on entry: the signal now ends the game as it
    // would have, with its core dump and exit status.
    ::raise(signal);
}

std::string LogName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("tollbrook-") + stamp + "-" + std::to_string(::getpid()) + ".log";
}

// Says where the last crash's report is, once; returns the same for the
// main menu, with the home folder written as ~ (the words for the player
// come once the language is known).
std::string ReportLastCrash(const fs::path& marker) {
    std::error_code error;
    if (!fs::exists(marker, error)) return {};
    std::ifstream in(marker);
    std::string report;
    std::getline(in, report);
    std::cerr << "The last run of Tollbrook crashed; its report is " << report << "\n";
    fs::remove(marker, error);
    const char* home = std::getenv("HOME");
    const std::string prefix = home != nullptr ? std::string(home) + "/" : std::string();
    if (!prefix.empty() && prefix != "/" && report.starts_with(prefix)) {
        report = "~/" + report.substr(prefix.size());
    }
    return report;
}

}  // namespace

std::string RunLog::CrashNotice(const std::string& report) {
    if (report.empty()) return {};
    return Fill(Tr("Tollbrook crashed last time: the report is {report}"), {{"report", report}});
}

void RunLog::KeepNewest(const std::string& folder, size_t keep) {
    // The names sort by the time of the run.
    std::vector<fs::path> logs;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("tollbrook-") && name.ends_with(".log")) logs.push_back(it->path());
    }
    std::sort(logs.begin(), logs.end());
    for (size_t i = 0; i + keep < logs.size(); ++i) fs::remove(logs[i], error);
}

RunLog::Started RunLog::Start(const std::string& folder, size_t keep) {
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path path = fs::path(folder) / LogName();
    const int log = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int pipeEnds[2];
    if (log < 0 || ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        if (log >= 0) ::close(log);
        std::cerr << "Couldn't write a log in " << folder << ": " << std::strerror(errno) << "\n";
        return {};
    }
    gSavedStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    std::snprintf(gLogPath, sizeof gLogPath, "%s", path.c_str());
    std::snprintf(gMarkerPath, sizeof gMarkerPath, "%s", (fs::path(folder) / kMarker).c_str());
    std::cout.flush();
    gCopier = ::fork();
    if (gCopier == 0) {
        ::close(pipeEnds[1]);
        CopyLines(pipeEnds[0], log);
    }
    ::close(pipeEnds[0]);
    ::close(log);
    if (gCopier < 0) {
        ::close(pipeEnds[1]);
        return {};
    }
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[1]);
    // Without its reader a write to stderr would end the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::atexit(&RunLog::Finish);

    KeepNewest(folder, keep);
    Started started{path.string(), ReportLastCrash(fs::path(folder) / kMarker)};
    // backtrace() loads its unwinder on first use, which is not safe inside
    // a signal handler: use it once now.
    void* frame[1];
    ::backtrace(frame, 1);
    struct sigaction action {};
    action.sa_handler = OnCrash;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        ::sigaction(signal, &action, nullptr);
    return started;
}

void RunLog::Finish() {
    if (gCopier <= 0) return;
    // Closing the pipe's last write end lets the copier read to its end.
    ::dup2(gSavedStderr, STDERR_FILENO);
    int status = 0;
    while (::waitpid(gCopier, &status, 0) < 0 && errno == EINTR) {
    }
    gCopier = -1;
}
