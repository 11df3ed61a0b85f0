#pragma once

#include <string>

#include "check/CheckedPack.h"
#include "check/PoFile.h"

// Holds each translation of a pack (the .po files of its po/ folder, the
// game's res/po/ for the game's own content) against what the game will do
// with it: bytes that are not UTF-8, characters no font draws, placeholders
// other than the English's, text too long for the box it is shown in (a
// dialog box, a reply, a button, a journal or inventory page), and
// how many strings of the template are still in English. All are warnings:
// the game shows the English, or the text cut, and goes on.
class TranslationCheck {
public:
    explicit TranslationCheck(CheckedPack& pack) : pack_(pack) {}
    void Run();
    // The folder of the pack's translations.
    std::string Folder() const;

private:
    void CheckFile(const std::string& po, const std::string& templatePath);
    // Whether the translation fits where its English is said.
    void CheckFits(const std::string& po, const PoEntry& entry);

    CheckedPack& pack_;
};
