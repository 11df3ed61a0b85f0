#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The files a game has read, with the time each was last changed, so that a
// writer's edit can be noticed without a restart. SDL cannot watch files:
// the game asks Changed() now and then, which compares the times.
class ContentWatch {
public:
    // Forgets the files and remembers these, as they are now. A file that is
    // missing now counts as changed once it appears.
    void Watch(const std::vector<std::string>& files);
    // Whether any watched file has a different time than when watched (or
    // has appeared or gone). Asking does not forget the change.
    bool Changed() const;
    // The watched files that have changed so, in the order watched.
    std::vector<std::string> ChangedFiles() const;
    const std::vector<std::string>& Files() const { return files_; }

    // The files a game of this content reads and a writer may edit: the
    // content index and the lists it names, every event file of the event
    // list and people file of the people index, the level's file and image
    // list and the pictures in that list.
    static std::vector<std::string> FilesOf(const std::string& index,
                                            const std::vector<std::string>& lists,
                                            const std::string& eventList,
                                            const std::string& peopleIndex,
                                            const std::string& levelImages);

private:
    using Stamp = std::optional<std::filesystem::file_time_type>;
    static Stamp StampOf(const std::string& file);

    std::vector<std::string> files_;
    std::map<std::string, Stamp> stamps_;
};
