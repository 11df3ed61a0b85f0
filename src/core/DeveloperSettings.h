#pragma once

#include "engine/XmlFile.h"

class XmlWriter;

// What a story writer turns on by hand in the settings file and a player
// never sees: the options screen neither shows nor changes it, and writes it
// back as it was read.
struct DeveloperSettings {
    // F5 in a game reloads the content from disk, and a changed file is
    // noticed by itself.
    bool reload = false;
};

extern DeveloperSettings gDeveloperSettings;

// Reads the optional "developer" element of the "settings" element; what it
// leaves out keeps its value (off unless a tool turned it on).
void ReadDeveloperSettings(const XmlNode* settings);
// Writes it back under `settings`, and nothing when it is all off, so the
// shipped file stays as it is.
void WriteDeveloperSettings(XmlWriter& writer, XmlNode* settings);
