#pragma once

#include <string>

// The size of a PNG picture without decoding it, for a graphics device that
// only needs sizes. Every chunk's checksum is still checked and the picture
// must reach its end, so a truncated or damaged file is caught much as
// decoding would catch it, at a small part of the cost.
enum class PngCheck {
    kPicture,  // a whole PNG; `w` and `h` are set
    kNotPng,   // some other kind of file: decode it to learn more
    kBroken,   // a damaged PNG; `problem` says why
};

PngCheck ReadPngSize(const std::string& path, int& w, int& h, std::string& problem);
