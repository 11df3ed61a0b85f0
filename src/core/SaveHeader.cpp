/*
 * Turns the root of a saved game into a SaveHeader and level ids into readable names. Missing
 * values fall back to defaults, and the difficulty leaves here within 0..3 whatever the file held,
 * so callers can use it without checking again.
 */
#include "core/SaveHeader.h"

#include "core/ContentPack.h"
#include "core/PlayTime.h"
#include "engine/Complaint.h"
#include "engine/XmlReaders.h"

SaveHeader ReadSaveHeader(const XmlNode* root, const std::string& path, bool report) {
    SaveHeader header;
    header.level = Read<std::string>(root, "loc", "", report);
    header.difficulty = Read<int32_t>(root, "diff", 0, report);
    if (header.difficulty < 0) {
        // Nothing below Easy exists; fights divide by one more than it.
        if (report) {
            Complaint(root, "difficulty-below-easy")
                << path << ": difficulty " << header.difficulty << " plays as Easy";
        }
        // Set after the message, which quotes the file's own number: -2 is reported as -2, then
        // read as 0.
        header.difficulty = 0;
    } else if (header.difficulty > 3) {
        // Nor above Insane: the fights and heals know four levels.
        if (report) {
            Complaint(root, "difficulty-above-insane")
                << path << ": difficulty " << header.difficulty << " plays as Insane";
        }
        header.difficulty = 3;
    }
    header.playTime = ParsePlayTime(Read<std::string>(root, "time", "", report));
    // Older saves have neither: no word about them.
    header.pack = PackId(Read<std::string>(root, "pack", "", false));
    header.packName = Read<std::string>(root, "pack_name", "", false);
    header.format = Read<int32_t>(root, "format", 1, false);
    header.place = Read<std::string>(root, "place", "", false);
    header.kind = Read<std::string>(root, "kind", "", false);
    return header;
}

std::string PlaceName(const std::string& level, const std::string& title) {
    if (!title.empty()) return title;
    std::string words = level;
    for (char& c : words) {
        if (c == '_') c = ' ';
    }
    // Looks at the first character only, after the underscores are gone: "old_mill" becomes "Old
    // mill", but "_mill" becomes " mill" with its small m, since a space comes first.
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z') {
        words[0] = static_cast<char>(words[0] - 'a' + 'A');
    }
    return words;
}
