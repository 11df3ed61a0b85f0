#pragma once

#include <string>

// An installed game's player keeps packs of their own in their data folder,
// and names their files as a pack in the game's folder would
// ("mods/mill/levels.xml"). A relative path that is not in the game's folder
// is therefore looked for below that folder too. Set once at start-up,
// before any loading thread runs; empty (the default) turns it off.
void SetPlayerContentRoot(std::string root);

// The file to open for a content path: `path` itself, unless it is relative,
// missing from the game's folder and present below the player's root.
std::string ContentFile(const std::string& path);
