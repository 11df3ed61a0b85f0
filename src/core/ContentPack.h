#pragma once

#include <optional>
#include <string>

// Content packs as saved games name them: by the path of their content index
// ("res/default.xml", "mods/riverside.tbkmod").

// The path in the form that names the same file wherever the game is started
// from: relative to the game folder (the working folder) when it lies inside
// it, and without "." steps or doubled slashes. Empty stays empty.
std::string PackId(const std::string& indexPath);
// Whether two content index paths name the same pack.
bool SamePack(const std::string& a, const std::string& b);
// The name a player knows a pack by: its file name without the extension
// ("riverside", "default" for the game's own).
std::string PackName(const std::string& indexPath);
// Whether a pack a saved game names can be played here: the game's own
// content, the pack the player chose, or a mod file that is in the mod
// folder. Nothing else is read, so a save cannot point the game at any file
// it likes.
bool PackInstalled(const std::string& indexPath);
// The content index a save of pack `indexPath` plays with: that pack when it
// is installed, or else the installed pack whose index has the name
// `packName` (the "name" of its root), so a renamed mod file still takes its
// saves. None when neither is here.
std::optional<std::string> PackToPlay(const std::string& indexPath, const std::string& packName);
// What the player is told a pack is called: its own name, or its file's.
std::string PackLabel(const std::string& indexPath, const std::string& packName);
// The same for an installed pack, whose own name its index gives.
std::string PackLabel(const std::string& indexPath);
