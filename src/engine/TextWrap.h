#pragma once

#include <functional>
#include <string>
#include <vector>

// Breaks text into lines no wider than `width` pixels as `measure` gives
// them: at spaces, between two characters of a script written without them
// (Chinese, Japanese), and at every line feed. Every character but the
// spaces a line breaks at is kept; a word wider than the box is broken
// where it reaches the edge. A tab is a space, other control characters are
// left out.
using MeasureText = std::function<int(const std::string&)>;
std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure);
