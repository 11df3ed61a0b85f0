#pragma once

#include <string>
#include <vector>

#include "engine/Timer.h"

// What the last reload of the content found, over the game: a heading and
// the first few problems, then how many more. A clean reload says so for a
// moment; problems stay until the next reload, so the writer can read them
// while fixing the file.
class ReloadOverlay {
public:
    // How many problems are shown before the rest are counted.
    static constexpr size_t kShownProblems = 5;

    // The heading, the problems (the first few of them) and what was kept.
    void Show(const std::string& heading, const std::vector<std::string>& problems,
              const std::vector<std::string>& kept);
    void Hide() { lines_.clear(); }
    void Draw();
    // The lines on show, none when hidden.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    bool lasting_ = false;
    Timer clock_;
};
