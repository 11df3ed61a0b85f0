#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/SaveHeader.h"
#include "engine/XmlFile.h"
#include "world/Direction.h"

class XmlWriter;

// Where the player stood when the game was saved: the level's place and the
// way the figure faced. Saves from before it was kept have none, and load
// at the level's start.
struct SavedPlace {
    bool known = false;
    int16_t x = 0;
    int16_t y = 0;
    // Left or right, as sprites face.
    int32_t facing = Direction::kLeft;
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

    // Removes the temporary files an interrupted save left in the save
    // folder: only the writer's own ("NAME.tbk.Xa12bq"), and only those last
    // written before `before` (the game's start), so a save another running
    // game is writing now is left alone. The number removed.
    static size_t RemoveStaleTemporaries(std::filesystem::file_time_type before);

    // Reads a saved game and its header (see ReadSaveHeader); false, with
    // one line on stderr, when the file is missing, not XML or not a saved
    // game.
    bool Load(const std::string& path);
    const SaveHeader& Header() const { return header_; }
    // The saved look replaces the player's paths; a save without one keeps
    // them (reported).
    void ReadPlayerLook() const;
    // The player's place, written on the root beside the header (older
    // readers pass over attributes they do not know).
    static void WritePlace(XmlWriter& writer, XmlNode* root, const SavedPlace& place);
    // The place read back; unknown when either coordinate is missing or is
    // not a number.
    SavedPlace Place() const;
    // Where the story, journal and inventory find their parts.
    const XmlNode* Root() const { return root_; }

private:
    // The root's attributes: everything the save browser shows and a game
    // needs before it loads the content the save belongs to.
    static void WriteHeader(XmlWriter& writer, XmlNode* root, const SaveHeader& header);

    XmlFile file_;
    const XmlNode* root_ = nullptr;
    SaveHeader header_;
};
