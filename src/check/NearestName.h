#pragma once

#include <string>
#include <string_view>
#include <vector>

// The known name a misspelt one was most likely meant to be: the closest by
// letters added, dropped, changed or two swapped, when it is close enough
// to be a slip of the fingers (two edits, one for a short name); empty when
// none is.
std::string NearestName(std::string_view name, const std::vector<std::string_view>& known);

// " (did you mean \"x\"?)" for the nearest name, or "".
std::string DidYouMean(std::string_view name, const std::vector<std::string_view>& known);
