#include "support/FuzzCase.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>

namespace {

// Swallows the loaders' reports: formatted as always, written nowhere.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

NullBuffer gNull;

std::string MakeFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tollbrook_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FuzzCase::Folder(), ignored);
}

// SDL once for the process, with the drivers that need no display and no
// sound card, as the unit tests have it.
bool StartSdl() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0 || TTF_Init() != 0) {
        std::cerr << "fuzz: SDL did not start: " << SDL_GetError() << "\n";
        std::abort();
    }
    // The folder is made first, so it is still there for its removal at exit.
    FuzzCase::Folder();
    std::atexit(RemoveFolder);
    if (std::getenv("TOLLBROOK_FUZZ_VERBOSE") == nullptr) std::cerr.rdbuf(&gNull);
    return true;
}

// Before any input, and before the first services are made.
const bool gStarted = StartSdl();

}  // namespace

const std::string& FuzzCase::Folder() {
    static const std::string folder = MakeFolder();
    return folder;
}

FuzzCase::FuzzCase(const uint8_t* data, size_t size, const std::string& name)
    : text_(reinterpret_cast<const char*>(data), size) {
    services.graphics.SetSizesOnly(true);
    path_ = Write(name, text_);
}

FuzzCase::~FuzzCase() = default;

std::string FuzzCase::Write(const std::string& name, const std::string& text) const {
    const std::string path = Folder() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}
