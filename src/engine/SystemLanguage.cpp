#include "engine/SystemLanguage.h"

#include <algorithm>

#include "engine/Translation.h"

namespace {

// "de_AT.UTF-8@euro" without its encoding and modifier: "de_AT".
std::string WithoutEncoding(const std::string& locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

bool Has(const std::vector<std::string>& available, const std::string& code) {
    return std::find(available.begin(), available.end(), code) != available.end();
}

}  // namespace

std::string SystemLanguage(const std::function<const char*(const char*)>& env,
                           const std::vector<std::string>& available) {
    auto value = [&](const char* name) {
        const char* v = env(name);
        return std::string(v != nullptr ? v : "");
    };
    // The first of LC_ALL, LC_MESSAGES and LANG that is set is the locale;
    // LANGUAGE, a list by preference, counts only beside a real locale.
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    const std::string base = WithoutEncoding(locale);
    if (base.empty() || base == "C" || base == "POSIX") return Translation::kSource;
    std::vector<std::string> wanted;
    const std::string list = value("LANGUAGE");
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) wanted.push_back(WithoutEncoding(list.substr(start, end - start)));
        start = end + 1;
    }
    wanted.push_back(base);
    for (const std::string& code : wanted) {
        if (Has(available, code)) return code;
        const std::string language = code.substr(0, code.find('_'));
        if (Has(available, language)) return language;
        // English asked for by name is the source, which needs no catalogue.
        if (language == Translation::kSource) return Translation::kSource;
    }
    return Translation::kSource;
}
