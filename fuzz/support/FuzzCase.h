#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/FreshServices.h"

// What one fuzzer input runs in: the program's services fresh (a recorder
// that takes pictures by their size alone, a recording sound card, the
// source root as the working folder), stderr quiet, and the input bytes as a
// file the loaders open by path, as they would a content file. SDL is started
// once per process without a window or a sound card.
//
// Set TOLLBROOK_FUZZ_VERBOSE=1 to see what the loaders report while
// replaying one input.
class FuzzCase {
public:
    FuzzCase(const uint8_t* data, size_t size, const std::string& name = "input.xml");
    ~FuzzCase();
    FuzzCase(const FuzzCase&) = delete;
    FuzzCase& operator=(const FuzzCase&) = delete;

    // The input as a file.
    const std::string& Path() const { return path_; }
    // The input as text.
    const std::string& Text() const { return text_; }
    // Writes another file beside the input; returns its path.
    std::string Write(const std::string& name, const std::string& text) const;
    // The per-process folder the files are written to (ends with a slash).
    static const std::string& Folder();

    FreshServices services;

private:
    std::string text_;
    std::string path_;
};
