#pragma once

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/Diagnostics.h"

// A fresh temporary folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // The process id keeps parallel runs apart and the counter keeps folders within one run
        // apart. A folder left by an earlier process with the same id is emptied first.
        path_ = std::filesystem::temp_directory_path() /
                ("tollbrook_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }

    std::string Path(const std::string& name) const { return (path_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string file = Path(name);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // Writes a small solid-colour BMP picture that SDL_image can load.
    std::string WriteImage(const std::string& name, int w, int h) const {
        const std::string file = Path(name);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        SDL_Surface* s =
            SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
        // Red is the lowest byte under these masks, so the fill is red 0xCC, green 0x66, blue 0x33
        // and opaque.
        SDL_FillRect(s, nullptr, 0xFF3366CCu);
        SDL_SaveBMP(s, file.c_str());
        SDL_FreeSurface(s);
        return file;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
    static inline int counter_ = 0;
};

// Captures what is written to std::cerr while it lives.
class CaptureStderr {
public:
    // A capture sees every problem, even one an earlier test printed.
    CaptureStderr() : old_(std::cerr.rdbuf(buffer_.rdbuf())) { gDiagnostics.Reset(); }
    ~CaptureStderr() { std::cerr.rdbuf(old_); }
    std::string Text() const { return buffer_.str(); }

private:
    // Must stay declared before old_, whose initialiser already uses this buffer; members are
    // built in declaration order.
    std::ostringstream buffer_;
    std::streambuf* old_;
};
