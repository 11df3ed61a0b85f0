#pragma once

#include <functional>
#include <string>
#include <vector>

// The language a new player's game starts in: the first of the system's
// languages (LANGUAGE's list, then LC_ALL, LC_MESSAGES, LANG, as gettext
// reads them) that the game has a translation into, by its full code
// ("pt_BR") or its language alone ("de" for "de_AT.UTF-8"); the English when
// none is, or the locale is "C" or "POSIX".
std::string SystemLanguage(const std::function<const char*(const char*)>& env,
                           const std::vector<std::string>& available);
