#include "core/SettingNumber.h"

#include <cstdlib>
#include <string>

#include "core/GameFolders.h"
#include "engine/Complaint.h"
#include "engine/XmlReaders.h"

bool ReadSettingNumber(int64_t& out, const XmlNode* node, const char* name, int64_t min,
                       int64_t max, int64_t fallback, OutOfRange rule) {
    std::string text;
    if (!LoadStr(text, name, node)) return false;
    // strtoll saturates instead of failing on numbers too large for it, so
    // an absurd volume is still known to be too loud rather than read as 0.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value >= min && value <= max) {
        out = value;
        return true;
    }
    const int64_t used = rule == OutOfRange::kDefault ? fallback : (value < min ? min : max);
    Complaint(node, "setting-out-of-range")
        << gGameFolders.SettingsFile() << ": " << std::string(node->name(), node->name_size())
        << " " << name << " \"" << text << "\" is outside " << min << ".." << max << ", using "
        << used;
    out = used;
    return true;
}
