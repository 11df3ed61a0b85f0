/*
 * Runs the checks on each .po file of a pack by following every translated string back to the
 * place its English is shown. Run gathers and sorts the files, and CheckFile takes them one at a
 * time, testing characters and placeholders before handing each entry to CheckFits. CheckFits uses
 * the entry's source references to find the XML element that holds the English and measures the
 * translation against that element's box. Measuring goes through the shared gTextCache and
 * gDisplaySettings, while findings go to pack_.problems. Nothing is kept from one .po file to the
 * next.
 */
#include "check/TranslationCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "check/GlyphCheck.h"
#include "core/DisplaySettings.h"
#include "core/LanguageSetting.h"
#include "engine/Placeholders.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"

namespace fs = std::filesystem;

namespace {

// An empty list becomes "none", so the placeholder warning still reads as a sentence when one side
// has no placeholders.
std::string Joined(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
}

// The same English under two contexts is two strings, so the context is part of the key, joined
// with the byte 4 that gettext uses for this. Testing hasContext rather than an empty context
// keeps an entry with an empty context apart from one with none.
std::string Key(const PoEntry& entry) {
    return entry.hasContext ? entry.context + '\x04' + entry.english : entry.english;
}

// "the translation of "Back"", the English cut short when long.
std::string OfEnglish(const PoEntry& entry) {
    // The limit counts bytes: a 45-byte text keeps its first 40 and gains "...", one of exactly 40
    // stays as it is.
    std::string english = entry.english.substr(0, 40);
    if (english.size() < entry.english.size()) english += "...";
    return "the translation of \"" + english + "\"";
}

// Gives font 0 when the attribute is absent, and also when its value does not start with a number,
// as atoi then yields 0.
uint16_t FontOf(const FoundElement& element) {
    const auto it = element.attributes.find("font");
    return it == element.attributes.end() ? 0
                                          : static_cast<uint16_t>(std::atoi(it->second.c_str()));
}

}  // namespace

std::string TranslationCheck::Folder() const {
    const std::string own = PackTranslationFolder(pack_.index);
    return own.empty() ? Translation::kGameFolder : own;
}

void TranslationCheck::Run() {
    // The error_code forms keep a missing or unreadable folder from throwing: the loop ends at
    // once, no file is checked and nothing is reported.
    std::error_code error;
    std::vector<std::string> translations;
    std::string templatePath;
    for (fs::directory_iterator it(Folder(), error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".po") translations.push_back(it->path().generic_string());
        if (it->path().extension() == ".pot") templatePath = it->path().generic_string();
    }
    // Directory order is unspecified; sorting gives the warnings the same order on every run.
    std::sort(translations.begin(), translations.end());
    for (const std::string& po : translations) CheckFile(po, templatePath);
}

void TranslationCheck::CheckFile(const std::string& path, const std::string& templatePath) {
    PoFile po;
    if (!po.Read(path)) {
        pack_.problems.Warn({path, 1, "po"}, "cannot be read: the game shows its texts in English");
        return;
    }
    // Bad bytes are only warned of, and the entries of the file still go through the checks below.
    for (int line : po.InvalidLines()) {
        pack_.problems.Warn({path, line, "po"},
                            "holds bytes that are not UTF-8; they show as a replacement mark");
    }
    // Keys of the entries that have a translation. Untranslated entries are skipped in the loop
    // and show up in the count at the end by being absent here.
    std::set<std::string> translated;
    for (const PoEntry& entry : po.Entries()) {
        if (!entry.Translated()) continue;
        translated.insert(Key(entry));
        const XmlPlace at{path, entry.translationLine, "msgstr"};
        if (const std::string missing = GlyphCheck::Undrawn(entry.translation); !missing.empty()) {
            pack_.problems.Warn(at, "no font of the pack draws " + missing + " in " +
                                        OfEnglish(entry) + ": the game leaves it out");
        }
        // The lists are compared by length and then item by item, in the order PlaceholdersOf
        // returns them.
        const std::vector<std::string> english = PlaceholdersOf(entry.english);
        const std::vector<std::string> translation = PlaceholdersOf(entry.translation);
        if (english != translation) {
            pack_.problems.Warn(at, OfEnglish(entry) + " has the placeholders " +
                                        Joined(translation) + " where the English has " +
                                        Joined(english) + ": the words they stand for go astray");
        }
        CheckFits(path, entry);
    }
    // What the template asks for, or without one what the file lists.
    PoFile wanted;
    // An empty path skips the read, and a template that cannot be read falls back to the file's
    // own entries. `wanted` is declared outside the expression because `all` may refer to its
    // entries until the end of the method.
    const std::vector<PoEntry>& all =
        !templatePath.empty() && wanted.Read(templatePath) ? wanted.Entries() : po.Entries();
    size_t missing = 0;
    // Counts by key, so a string the template has but the file lacks is missing too, and a
    // translation of a string the template no longer lists does not make up for it. With 10
    // template entries of which 8 have their key in `translated`, the warning says 2 of 10.
    for (const PoEntry& entry : all) missing += translated.count(Key(entry)) == 0 ? 1 : 0;
    if (missing > 0) {
        // A file that does not state its language is called by its file name, "de" for "de.po".
        const std::string language =
            po.Language().empty() ? fs::path(path).stem().string() : po.Language();
        pack_.problems.Warn({path, 1, "po"}, std::to_string(missing) + " of " +
                                                 std::to_string(all.size()) +
                                                 " strings are not translated into " + language +
                                                 ": they show in English");
    }
}

// Works reference by reference, so a string shown in several places is measured in each and can be
// warned of more than once. A place whose kind matches no branch below is not measured.
void TranslationCheck::CheckFits(const std::string& po, const PoEntry& entry) {
    const XmlPlace at{po, entry.translationLine, "msgstr"};
    const DialogBox& box = pack_.story.dialogBox;
    for (const std::string& reference : entry.references) {
        const size_t colon = reference.rfind(':');
        if (colon == std::string::npos) continue;
        const std::string file = reference.substr(0, colon);
        const int line = std::atoi(reference.c_str() + colon + 1);
        // The last element seen of each name: a caption's button is its parent.
        std::map<std::string, FoundElement> last;
        for (const FoundElement& element : pack_.lines.All(file, "")) {
            // Recorded before the line is tested, because a caption's parent usually stands on an
            // earlier line and would otherwise be missing when the caption is reached.
            last[element.place.element] = element;
            if (element.place.line != line) continue;
            // Several elements can share a line, so the element must also hold exactly the English
            // in one of its attributes. The name of that attribute then helps choose the box to
            // measure against. A reference that no longer matches the file finds nothing and is
            // passed over.
            const auto said = std::find_if(
                element.attributes.begin(), element.attributes.end(),
                [&](const auto& attribute) { return attribute.second == entry.english; });
            if (said == element.attributes.end()) continue;
            const std::string& name = element.place.element;
            // Must come before the plain "reply" branch: a reply inside "replies" is wrapped over
            // several lines, any other has to fit on one.
            if (said->first == "dialog" || (name == "reply" && element.parent == "replies")) {
                // A line of dialog, or a person's answer, in the dialog box.
                if (box.h <= box.offsetY || box.lineHeight == 0) continue;
                // A row that fits only in part is dropped. With a height of 60, an offset of 10
                // and lines of 16, 50 / 16 leaves 3 rows, so a translation of 4 lines is warned
                // of. The test above keeps the height positive and the divisor from being zero.
                const size_t rows = static_cast<size_t>((box.h - box.offsetY) / box.lineHeight);
                const size_t lines =
                    gTextCache.Wrap(box.font, box.WrapWidth(), entry.translation).size();
                if (lines > rows) {
                    pack_.problems.Warn(at, OfEnglish(entry) + " takes " + std::to_string(lines) +
                                                " lines, more than the dialog box holds (" +
                                                std::to_string(rows) + ")");
                }
            } else if (name == "reply") {
                // A reply to pick: one line as wide as the dialog box.
                const int32_t width = gTextCache.TextWidth(box.font, entry.translation);
                if (width > box.WrapWidth()) {
                    pack_.problems.Warn(at, OfEnglish(entry) + " is " + std::to_string(width) +
                                                " pixels wide, wider than a reply can be (" +
                                                std::to_string(box.WrapWidth()) + ")");
                }
            } else if ((name == "effect" && said->first == "val") || name == "item") {
                // A journal entry, or an item's name or description: one line
                // on a page that keeps the same margin on both sides.
                const bool journal = name == "effect";
                // The font and left margin come from the first matching element of the layout;
                // without that element or its "x" there is no width to hold the text to.
                const std::vector<FoundElement> styles = pack_.lines.All(
                    journal ? pack_.content.journalLayout : pack_.content.inventoryLayout,
                    journal                 ? "text"
                    : said->first == "name" ? "name"
                                            : "description");
                if (styles.empty()) continue;
                const auto x = styles.front().attributes.find("x");
                if (x == styles.front().attributes.end()) continue;
                // With a screen 320 wide and x at 20, the page is 280 pixels; a text of exactly
                // 280 still fits.
                const int32_t page =
                    gDisplaySettings.screenWidth - 2 * std::atoi(x->second.c_str());
                const int32_t width =
                    gTextCache.TextWidth(FontOf(styles.front()), entry.translation);
                if (width > page) {
                    pack_.problems.Warn(at, OfEnglish(entry) + " is " + std::to_string(width) +
                                                " pixels wide, wider than the " +
                                                (journal ? "journal's" : "inventory's") +
                                                " page (" + std::to_string(page) + ")");
                }
            } else if (name == "caption" && last.count(element.parent) > 0) {
                const auto& button = last[element.parent].attributes;
                const auto w = button.find("w");
                if (w == button.end()) continue;
                // A caption may sit beside its button (a map's pin): only one
                // whose English fits inside is held to it.
                const int32_t room = std::atoi(w->second.c_str());
                const int32_t width = gTextCache.TextWidth(FontOf(element), entry.translation);
                // In a button 80 wide, a translation of 95 is warned of when the English takes 70,
                // but not when the English itself takes 90.
                if (width > room && gTextCache.TextWidth(FontOf(element), entry.english) <= room) {
                    pack_.problems.Warn(at, OfEnglish(entry) + " is " + std::to_string(width) +
                                                " pixels wide, wider than its " + element.parent +
                                                " button (" + w->second + ")");
                }
            }
        }
    }
}
