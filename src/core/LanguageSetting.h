#pragma once

#include <string>

#include "engine/XmlFile.h"

class XmlWriter;

// The language the player chose in the options, kept in the settings file as
// <language code="de"/>. Until one is chosen the element is not written and
// the game follows the system's language, so a shipped or older file, which
// lacks it, starts a German desktop's game in German.
struct LanguageSetting {
    // Empty: none chosen.
    std::string code;
};

extern LanguageSetting gLanguageSetting;

// Reads the optional "language" element of the "settings" element; a file
// without one leaves the choice as it was.
void ReadLanguageSetting(const XmlNode* settings);
// Writes it under `settings`, and nothing while no language was chosen.
void WriteLanguageSetting(XmlWriter& writer, XmlNode* settings);
// Shows the chosen language, or the system's when none was chosen (or the
// one chosen is no longer installed).
void ApplyLanguageSetting();
// The po/ folder of the translations of the content pack with index `path`
// ("mods/riverside.tbkmod": "mods/riverside/po"); empty for the game's own.
std::string PackTranslationFolder(const std::string& path);
