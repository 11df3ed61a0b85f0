#pragma once

#include <initializer_list>
#include <string>

#include "check/CheckedPack.h"

// Every picture a pack names by image name must be in an image list the
// game has loaded when it is drawn, or the player sees the missing-picture
// marker; every font id must be in the font list, or the text is not drawn;
// every sound effect must be in the effects list, or nothing is heard.
// A level's own names may come from its image list or the common one; the
// names of screens, people, items, moves and events from the common list.
class MediaNameCheck {
public:
    explicit MediaNameCheck(CheckedPack& pack) : pack_(pack) {}
    void Run();

private:
    // `levelImages` is the level's image list, empty for other files.
    void CheckFile(const std::string& path, const std::string& levelImages);
    void CheckImage(const std::string& name, const XmlPlace& where, const std::string& levelImages);
    void CheckFont(const std::string& id, const XmlPlace& where);
    void CheckSound(const std::string& name, const XmlPlace& where);
    // The lists leave out an entry that lacks one of its attributes without
    // a word.
    void CheckEntries(const std::string& list, const char* element,
                      std::initializer_list<const char*> attributes);
    // A level image list holding the name, to say where it could come from.
    std::string LevelListWith(const std::string& name);

    CheckedPack& pack_;
};
