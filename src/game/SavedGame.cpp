/*
 * Writes and reads a saved game as one XML tree under the root "save". Write builds the tree in
 * memory, header first, then the player's look, then whatever the caller's sections add, and saves
 * it at the end. Reading starts with Load, which keeps the parsed file and its root; Place and
 * ReadPlayerLook then take their parts from that root. The player's place is not written by Write
 * itself, so a caller adds it through WritePlace.
 */
#include "game/SavedGame.h"

#include <filesystem>
#include <system_error>

#include "core/ContentPack.h"
#include "core/GameVersion.h"
#include "core/PlayTime.h"
#include "core/ResourcePaths.h"
#include "engine/Complaint.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

namespace fs = std::filesystem;

// No separator or dot is added here, so saveDir and saveExt have to bring their own.
std::string SavedGame::PathOf(const std::string& name) {
    return gResourcePaths.saveDir + name + gResourcePaths.saveExt;
}

bool SavedGame::Write(const std::string& path, const SaveHeader& header, const Sections& sections) {
    // A fresh install has no save folder yet; its first save makes it.
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    // A bare file name has no folder part, and none is made for it. create_directories makes
    // missing parents too and sets error anew, so what is_directory left there is not taken for a
    // failure.
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error) {
            Complaint(folder.string(), "unwritable")
                << "Couldn't make the save folder " << folder.string() << ": " << error.message();
            return false;
        }
    }
    XmlWriter writer;
    XmlNode* root = writer.Add(nullptr, "save");
    WriteHeader(writer, root, header);
    WritePlayerImagePaths(writer, root);
    // An empty function is allowed and gives a save with only the header and the look; calling it
    // unchecked would throw.
    if (sections) sections(writer, root);
    return writer.Save(path);
}

size_t SavedGame::RemoveStaleTemporaries(fs::file_time_type before) {
    size_t removed = 0;
    std::error_code error;
    const fs::path folder(gResourcePaths.saveDir);
    if (!fs::is_directory(folder, error)) return 0;
    // The error-code overloads keep a bad entry from throwing. Trouble with one file goes to
    // fileError and skips that file, while trouble with stepping through the folder goes to error
    // and ends the loop with the count so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        if (!XmlWriter::IsTemporaryName(it->path().filename().string(), gResourcePaths.saveExt)) {
            continue;
        }
        const fs::file_time_type written = it->last_write_time(fileError);
        // A file written exactly at `before` counts as new and stays.
        if (fileError || written >= before) continue;
        if (fs::remove(it->path(), fileError)) ++removed;
    }
    return removed;
}

void SavedGame::WriteHeader(XmlWriter& writer, XmlNode* root, const SaveHeader& header) {
    writer.Attr(root, "loc", header.level);
    writer.Attr(root, "diff", header.difficulty);
    writer.Attr(root, "time", PlayTimeText(header.playTime));
    // After the three every reader knows, so older games read these saves
    // as they always did.
    writer.Attr(root, "format", kSaveFormat);
    writer.Attr(root, "pack", PackId(header.pack));
    if (!header.packName.empty()) writer.Attr(root, "pack_name", header.packName);
    // Which release wrote the file, for whoever looks into a save later.
    writer.Attr(root, "game_version", GameVersion());
    if (!header.place.empty()) writer.Attr(root, "place", header.place);
    if (!header.kind.empty()) writer.Attr(root, "kind", header.kind);
}

bool SavedGame::Load(const std::string& path) {
    // The old root and header go first, so a failed load leaves a null root and a default header,
    // not those of the save read before.
    root_ = nullptr;
    header_ = SaveHeader{};
    if (!file_.Load(path)) return false;
    root_ = file_.Root("save");
    if (root_ == nullptr) return false;
    header_ = ReadSaveHeader(root_, path);
    return true;
}

void SavedGame::ReadPlayerLook() const {
    const XmlNode* look = RequireChild(root_, "player_img_path");
    if (look == nullptr) return;
    // The paths live in a global, so this changes the game's look although the method is const.
    PlayerImagePaths& p = gPlayerImagePaths;
    LoadStr(p.normal, "normal", look);
    LoadStr(p.digital, "digital", look);
    LoadStr(p.young, "young", look);
    LoadStr(p.face, "face", look);
    LoadStr(p.face_y, "face_y", look);
}

void SavedGame::WritePlace(XmlWriter& writer, XmlNode* root, const SavedPlace& place) {
    // Writing nothing is how an unknown place is saved: Place finds no coordinates and answers
    // unknown again.
    if (!place.known) return;
    writer.Attr(root, "x", place.x);
    writer.Attr(root, "y", place.y);
    writer.Attr(root, "facing", place.facing == Direction::kRight ? "right" : "left");
}

SavedPlace SavedGame::Place() const {
    SavedPlace place;
    if (root_ == nullptr) return place;
    const XmlAttr* x = FindAttr("x", root_, false);
    const XmlAttr* y = FindAttr("y", root_, false);
    if (x == nullptr || y == nullptr) return place;
    // A hand-edited place that is no number is no place: the level's start
    // is better than the corner at 0, 0.
    const std::string xs(x->value(), x->value_size());
    const std::string ys(y->value(), y->value_size());
    // One digit anywhere is enough to pass: "north" stops here with known still false, while "-12"
    // goes on to ReadNumber.
    if (xs.find_first_of("0123456789") == std::string::npos ||
        ys.find_first_of("0123456789") == std::string::npos) {
        return place;
    }
    place.x = ReadNumber<int16_t>(x, root_, "x");
    place.y = ReadNumber<int16_t>(y, root_, "y");
    // A missing facing reads as "left", and an unknown name falls back to kLeft. The comparison
    // then folds every direction but kRight into kLeft, so the field holds one of those two.
    place.facing = Direction::FromName(Read<std::string>(root_, "facing", "left", false),
                                       Direction::kLeft) == Direction::kRight
                       ? Direction::kRight
                       : Direction::kLeft;
    place.known = true;
    return place;
}
