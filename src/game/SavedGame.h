#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/XmlFile.h"

class XmlWriter;

// What the root of a saved game says: where the player was, the difficulty
// and the play time.
struct SaveHeader {
    std::string level;
    int32_t difficulty = 0;
    uint32_t playTime = 0;  // milliseconds, kept to whole minutes
};

// One saved-game file: root "save" with the header, then the player's look
// ("player_img_path"), then the parts the story, the journal and the
// inventory write for themselves.
class SavedGame {
public:
    using Sections = std::function<void(XmlWriter& writer, XmlNode* root)>;

    // The file a save name goes to in the save folder.
    static std::string PathOf(const std::string& name);
    // Writes a whole saved game to `path` through the atomic writer, making
    // the folder first when it is missing; false (on stderr) when it could
    // not be written, and an earlier file of that name is then untouched.
    static bool Write(const std::string& path, const SaveHeader& header, const Sections& sections);

    // Reads a saved game; false, with one line on stderr, when the file is
    // missing, not XML or not a saved game. A difficulty below 0 reads as 0
    // and a play time that is not "h:m" as no time at all.
    bool Load(const std::string& path);
    const SaveHeader& Header() const { return header_; }
    // The saved look replaces the player's paths; a save without one keeps
    // them (reported).
    void ReadPlayerLook() const;
    // Where the story, journal and inventory find their parts.
    const XmlNode* Root() const { return root_; }

private:
    XmlFile file_;
    const XmlNode* root_ = nullptr;
    SaveHeader header_;
};
