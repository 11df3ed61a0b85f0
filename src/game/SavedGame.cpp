#include "game/SavedGame.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/ResourcePaths.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"
#include "game/PlayTime.h"

namespace fs = std::filesystem;

std::string SavedGame::PathOf(const std::string& name) {
    return gResourcePaths.saveDir + name + gResourcePaths.saveExt;
}

bool SavedGame::Write(const std::string& path, const SaveHeader& header, const Sections& sections) {
    // A fresh install has no save folder yet; its first save makes it.
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error) {
            std::cerr << "Couldn't make the save folder " << folder.string() << ": "
                      << error.message() << "\n";
            return false;
        }
    }
    XmlWriter writer;
    XmlNode* root = writer.Add(nullptr, "save");
    writer.Attr(root, "loc", header.level);
    writer.Attr(root, "diff", header.difficulty);
    writer.Attr(root, "time", PlayTimeText(header.playTime));
    WritePlayerImagePaths(writer, root);
    if (sections) sections(writer, root);
    return writer.Save(path);
}

bool SavedGame::Load(const std::string& path) {
    root_ = nullptr;
    header_ = SaveHeader{};
    if (!file_.Load(path)) return false;
    root_ = file_.Root("save");
    if (root_ == nullptr) return false;
    header_.level = Read<std::string>(root_, "loc", "");
    header_.difficulty = Read<int32_t>(root_, "diff", 0);
    if (header_.difficulty < 0) {
        // Nothing below Easy exists; fights divide by one more than it.
        std::cerr << path << ": difficulty " << header_.difficulty << " plays as Easy\n";
        header_.difficulty = 0;
    } else if (header_.difficulty > 3) {
        // Nor above Insane: the fights and heals know four levels.
        std::cerr << path << ": difficulty " << header_.difficulty << " plays as Insane\n";
        header_.difficulty = 3;
    }
    header_.playTime = ParsePlayTime(Read<std::string>(root_, "time", ""));
    return true;
}

void SavedGame::ReadPlayerLook() const {
    const XmlNode* look = root_ != nullptr ? root_->first_node("player_img_path") : nullptr;
    if (!NodeValid(look)) return;
    PlayerImagePaths& p = gPlayerImagePaths;
    LoadStr(p.normal, "normal", look);
    LoadStr(p.digital, "digital", look);
    LoadStr(p.young, "young", look);
    LoadStr(p.face, "face", look);
    LoadStr(p.face_y, "face_y", look);
}
