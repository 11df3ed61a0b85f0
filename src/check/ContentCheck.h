#pragma once

#include <string>

#include "check/CheckedPack.h"
#include "check/ContentProblems.h"
#include "core/ResourcePaths.h"

// Loads a content pack through the game's own loaders, as a new game would,
// and then every level, event and reference in it, so an author learns of a
// missing picture or an exit to nowhere before a player walks into it. What
// it finds is in Problems(), each placed in its file.
//
// It uses the program's services (image cache, text cache, audio player)
// and the current graphics and audio devices; a tool sets those up first.
class ContentCheck {
public:
    // `paths` names the lists every pack shares: common images, fonts,
    // sound effects and music.
    explicit ContentCheck(const ResourcePaths& paths);
    // Checks the pack of the content index `index`; false when it has
    // errors (warnings alone pass).
    bool Run(const std::string& index);
    const ContentProblems& Problems() const { return pack_.problems; }

private:
    void LoadSharedLists();
    bool LoadIndex();
    void LoadWorld();
    void LoadStory();
    void LoadScreens();
    // Where a complaint about loading `path` goes when the loader gives no
    // place: the element of the content index that names it.
    XmlPlace Naming(const char* element, const char* attribute, const std::string& path);
    // Where a complaint that names no file goes while `path` is read: its
    // root when it reads (the complaint is somewhere in it), else Naming.
    XmlPlace Reading(const char* element, const char* attribute, const std::string& path);

    CheckedPack pack_;
};
