#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Words that change inside a sentence are named in braces ("Saved as
// {name}"), so a translation can put them where its language wants them.

// `text` with each "{name}" of `values` replaced; a name that is not given
// stays as it is written.
std::string Fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// The placeholders `text` holds, sorted: each "{name}" and each printf
// conversion ("%s", "%d", "%1$s"; "%%" is none).
std::vector<std::string> PlaceholdersOf(std::string_view text);
