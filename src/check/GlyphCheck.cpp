/*
 * Looks through the attributes and element texts of the files the loaders have read for characters
 * that no loaded font can draw. Run goes file by file, CheckFile takes the elements from
 * ContentLines, and Undrawn builds the list of missing characters that goes into a warning. The
 * fonts must already be in gTextCache and the pack's files already read, or there is nothing to
 * compare.
 */
#include "check/GlyphCheck.h"

#include <cstdio>

#include "engine/TextCache.h"
#include "engine/Utf8.h"

namespace {

std::string CodeName(char32_t code) {
    char name[16];
    // At least four digits are written: 0xE9 gives "U+00E9" and 0x1F600 gives "U+1F600". Even
    // eight digits fit the buffer.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

}  // namespace

void GlyphCheck::Run() {
    // Without a single font there is nothing to hold the texts against; the
    // font list's own problems are reported where it is read.
    bool anyFont = false;
    for (TTF_Font* font : gTextCache.fonts) anyFont = anyFont || font != nullptr;
    if (!anyFont) return;
    for (const std::string& path : XmlFile::FilesRead()) CheckFile(path);
}

std::string GlyphCheck::Undrawn(const std::string& text) {
    std::string missing;
    std::u32string seen;
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        i += c.size;
        // Plain ASCII every font draws; U+FFFD stands for bytes already
        // reported as not UTF-8.
        if (c.code < 0x80 || c.code == kReplacementChar || seen.find(c.code) != seen.npos) {
            continue;
        }
        // Noted before the fonts are asked, so a character is looked up once per text whether it
        // is drawn or not. In "éaé" the first é is tested, the a is skipped as ASCII and the
        // second é is already seen.
        seen.push_back(c.code);
        bool drawn = false;
        for (uint16_t font = 0; font < gTextCache.fonts.size() && !drawn; ++font) {
            drawn = gTextCache.Provides(font, c.code);
        }
        if (drawn) continue;
        if (!missing.empty()) missing += ", ";
        missing += "\"";
        AppendUtf8(missing, c.code);
        missing += "\" (" + CodeName(c.code) + ")";
    }
    return missing;
}

void GlyphCheck::CheckFile(const std::string& path) {
    for (const FoundElement& element : pack_.lines.All(path, "")) {
        const auto check = [&](const std::string& text, const std::string& where) {
            // Each attribute and each text is judged alone, so a character missing in two
            // attributes of one element gives two warnings that name different attributes.
            const std::string missing = Undrawn(text);
            if (missing.empty()) return;
            pack_.problems.Warn(element.place, "no font of the pack draws " + missing + " in " +
                                                   where + ": the game leaves it out");
        };
        for (const auto& [attribute, value] : element.attributes) {
            check(value, "attribute " + attribute);
        }
        check(element.text, "the text");
    }
}
