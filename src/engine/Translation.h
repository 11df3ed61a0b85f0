#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/MessageCatalogue.h"

// The language the game speaks. The English in the code and the content is
// the source; another language is a catalogue of translations beside the
// content: the game's in res/po/, a pack's in its own po/ folder (its
// catalogue is asked first, then the game's). Anything a catalogue lacks,
// or translates as nothing, shows in English.
class Translation {
public:
    static constexpr const char* kSource = "en";
    static constexpr const char* kGameFolder = "res/po";

    // The folders that hold compiled catalogues, first first (the build's or
    // the installed game's); each is searched as a copy of the game folder
    // (ROOT/res/po/de.mo). The game folder itself is always searched last.
    void SetCatalogueRoots(std::vector<std::string> roots);
    // Shows `code` ("de"; kSource or empty for the English), reading its
    // catalogues. False, saying why on standard error, when the game has no
    // catalogue for it: the English shows then.
    bool SetLanguage(const std::string& code);
    // The po/ folder of the pack being played (empty: the game's own content).
    void SetPackFolder(const std::string& folder);
    const std::string& Language() const { return language_; }

    std::string Translate(std::string_view english) const;
    std::string Translate(std::string_view context, std::string_view english) const;

    // The languages the game can show: the English, then every language with
    // a game catalogue, by code.
    std::vector<std::string> Languages() const;
    // A language's name in that language ("Deutsch"), as its catalogue
    // translates the name of the English; the code when it does not.
    std::string LanguageName(const std::string& code) const;

private:
    std::string FindCatalogue(const std::string& folder, const std::string& code) const;
    void LoadPack();

    std::vector<std::string> roots_;
    std::string language_ = kSource;
    std::string packFolder_;
    MessageCatalogue game_;
    MessageCatalogue pack_;
};

extern Translation gTranslation;

// The player-visible strings of the code go through these, so that
// tools/extract_strings.py finds them: Tr("Back"), or TrC("map", "Back")
// where the same English means two things.
std::string Tr(std::string_view english);
std::string TrC(std::string_view context, std::string_view english);
// Marks English kept in a table for the catalogue; Tr() it where it shows.
constexpr const char* TrMark(const char* english) { return english; }
