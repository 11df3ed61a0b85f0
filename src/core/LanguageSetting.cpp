/*
 * Keeps the player's language code in a global, reads and writes it as an optional settings
 * element, and applies it to gTranslation. Applying never alters the stored code, so a choice
 * whose translation is not available falls back to the system's language for now but is still
 * written by the next save.
 */
#include "core/LanguageSetting.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/ResourcePaths.h"
#include "engine/SystemLanguage.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

LanguageSetting gLanguageSetting;

void ReadLanguageSetting(const XmlNode* settings) {
    if (settings == nullptr) return;
    const XmlNode* language = settings->first_node("language");
    if (language == nullptr) return;
    if (const XmlAttr* code = language->first_attribute("code")) {
        gLanguageSetting.code = code->value();
    }
}

void WriteLanguageSetting(XmlWriter& writer, XmlNode* settings) {
    if (gLanguageSetting.code.empty()) return;
    writer.Attr(writer.Add(settings, "language"), "code", gLanguageSetting.code);
}

void ApplyLanguageSetting() {
    const std::vector<std::string> available = gTranslation.Languages();
    const std::string& chosen = gLanguageSetting.code;
    if (!chosen.empty() &&
        std::find(available.begin(), available.end(), chosen) != available.end()) {
        gTranslation.SetLanguage(chosen);
        return;
    }
    gTranslation.SetLanguage(SystemLanguage(std::getenv, available));
}

std::string PackTranslationFolder(const std::string& path) {
    if (path.empty() || path == kDefaultContentIndex) return {};
    const std::filesystem::path index(path);
    // Only the last extension is dropped, so "mods/a.b.tbkmod" gives "mods/a.b/po".
    return (index.parent_path() / index.stem() / "po").generic_string();
}
