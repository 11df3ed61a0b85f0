#pragma once

#include <string>

#include "check/CheckedPack.h"

// Names each text of a pack's files that holds a character no font of the
// font list draws, nor any fallback: the game leaves such a character out.
class GlyphCheck {
public:
    explicit GlyphCheck(CheckedPack& pack) : pack_(pack) {}
    void Run();
    // The characters of `text` that no font draws, each once, or empty.
    static std::string Undrawn(const std::string& text);

private:
    void CheckFile(const std::string& path);

    CheckedPack& pack_;
};
