#pragma once

#include <string>

// The file steps of a script, which edit content the way a writer does
// while the game runs. They only touch files of the run's own folder: a
// path that is absolute, climbs out with "..", or passes through a link
// (res/, mods/ and tests/ are the game's own files, seen through links) is
// refused, so a run never changes the game's folder.
struct ScriptFiles {
    // Copies a file or a folder (with everything in it) to `to`, replacing
    // what is there. `from` may be anywhere the run can read.
    static bool Copy(const std::string& from, const std::string& to, std::string& error);
    // Replaces every `before` in the file by `after` and writes it whole;
    // fails when the file holds no `before`.
    static bool Replace(const std::string& file, const std::string& before,
                        const std::string& after, std::string& error);
};
