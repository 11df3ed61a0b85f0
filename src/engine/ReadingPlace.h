#pragma once

#include <optional>
#include <string>

#include "engine/XmlFile.h"

// A place in a content file: the file, its line (from 1) and the element
// there.
struct XmlPlace {
    std::string file;
    int line = 0;
    std::string element;
};

// Where the loaders were last reading, so a tool that listens to their
// complaints can say which line of which file a complaint is about. The
// readers note every element they read an attribute of; XmlFile notes where
// a document stopped parsing. It costs nothing until a tool turns it on, and
// the game never does.
class ReadingPlace {
public:
    static void Follow(bool on);
    static bool Following();
    // The element being read; its place is worked out only when asked for.
    static void Note(const XmlNode* node);
    static void Note(const XmlPlace& place);
    // The last noted place while its file is still loaded (or noted as a
    // place outright), otherwise nothing.
    static std::optional<XmlPlace> Last();
    static void Forget();
    // A file's buffer is going away: a note inside it can no longer be
    // placed, and its memory may soon hold another file.
    static void Released(const char* begin, const char* end);
};
