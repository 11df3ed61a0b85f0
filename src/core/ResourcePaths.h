#pragma once

#include <string>

#include "engine/XmlFile.h"

class XmlWriter;

// Where every top-level resource lives; overridden by the "paths" element of
// the settings file. The five backgrounds are image names, not paths.
struct ResourcePaths {
    std::string common = "res/levels/common.xml";
    std::string modPath = "mods/";
    std::string modExt = ".tbkmod";
    std::string modCurrent = "res/default.xml";
    std::string mainMenuLayout = "res/layout/main_menu_l.xml";
    std::string mainMenuImages = "res/layout/main_menu_r.xml";
    std::string soundEffects = "res/sounds/effects.xml";
    std::string soundMusic = "res/sounds/music.xml";
    std::string fonts = "res/fonts/fonts.xml";
    std::string icon = "res/gfx/icon.bmp";
    std::string controls = "res/controls.xml";
    std::string saveDir = "save/";
    std::string saveExt = ".tbk";
    std::string bgMain = "main_bg";
    std::string bgLoad = "load_bg";
    std::string bgDiff = "diff_bg";
    std::string bgCred = "cred_bg";
    std::string bgSkin = "skin_bg";
};

inline constexpr const char* kDefaultContentIndex = "res/default.xml";

// The player character's sprite sheet in its three looks and two portraits.
struct PlayerImagePaths {
    std::string normal = "res/gfx/common/player/p1_n.png";
    std::string digital = "res/gfx/common/player/p1_d.png";
    std::string young = "res/gfx/common/player/p1_y.png";
    std::string face = "res/gfx/common/player/faces/p1_f.png";
    std::string face_y = "res/gfx/common/player/faces/p1_yf.png";
};

extern ResourcePaths gResourcePaths;
extern PlayerImagePaths gPlayerImagePaths;

void LoadPaths(const XmlNode* paths);
void WritePaths(XmlWriter& writer, XmlNode* paths);
void WritePlayerImagePaths(XmlWriter& writer, XmlNode* parent);
