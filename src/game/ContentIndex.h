#pragma once

#include <string>

// The files one game's content is made of, as a content index ("res/default.xml"
// or a mod) names them. A missing entry is reported and stays empty; whoever
// loads that file then reports it cannot open "".
struct ContentIndex {
    // The pack's own name ("name" of the root), which its saves keep so they
    // still find it after its file is renamed; empty when it has none.
    std::string name;
    std::string levelList;
    std::string startLevel;
    std::string hudLayout;
    std::string moves;
    std::string movementList;
    std::string mapLayout;
    std::string sentences;
    std::string conversationLayout;
    std::string people;
    std::string dialogLayout;
    std::string eventList;
    std::string journalLayout;
    std::string inventoryLayout;
    std::string itemList;
    // Names of the saves the game writes by itself: the two autosaves it
    // alternates between and the quick save.
    std::string autosave1 = "autosave_1";
    std::string autosave2 = "autosave_2";
    std::string quickSave = "quick";

    // Reads the index; false when the file does not load or has no root
    // "config" (every field then keeps its value).
    bool Load(const std::string& path);
};
