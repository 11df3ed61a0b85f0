#pragma once

#include <filesystem>
#include <string>

// The folder a scripted run plays in. It sees res/ and mods/ of the data
// folder through links, holds its own copies of the files the game rewrites
// (the settings and controls files) and its own save/, so nothing a run does
// reaches the data folder. A temporary folder is removed afterwards; a folder
// the caller names is kept, with whatever an earlier run left in it.
class PlayWorkspace {
public:
    PlayWorkspace() = default;
    ~PlayWorkspace();
    PlayWorkspace(const PlayWorkspace&) = delete;
    PlayWorkspace& operator=(const PlayWorkspace&) = delete;

    // Sets the folder up (a new temporary one when `dir` is empty) and makes
    // it the working directory; false with `error` set when it cannot.
    bool Enter(const std::string& dataRoot, const std::string& dir, std::string& error);

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path home_;
    std::filesystem::path path_;
    bool temporary_ = false;
    bool entered_ = false;
};
