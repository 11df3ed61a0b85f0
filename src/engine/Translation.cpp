/*
 * Turns English text into the chosen language by looking it up in two gettext catalogues and
 * handing the English back when neither has it. SetLanguage settles the language and loads the
 * game's catalogue, then the pack's; SetPackFolder reloads only the pack's, so the pack's
 * catalogue follows both the language and the folder. The roots are searched only while loading or
 * listing, so they must be set before the language for it to be found there. Tr and TrC work on
 * the one global object.
 */
#include "engine/Translation.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/PlayerContent.h"

Translation gTranslation;

namespace {

// How gettext keeps a message with a context.
std::string ContextKey(std::string_view context, std::string_view english) {
    // The separator keeps a text with a context apart from the plain one: "map" and "Back" give
    // "map\x04Back", which never matches the key "Back".
    std::string key(context);
    key += '\x04';
    key += english;
    return key;
}

// Falls back text by text, not catalogue by catalogue. `english` comes apart from `key` so that a
// miss shows the text without its context.
std::string Lookup(const MessageCatalogue& pack, const MessageCatalogue& game, std::string_view key,
                   std::string_view english) {
    if (const std::string* found = pack.Find(key)) return *found;
    if (const std::string* found = game.Find(key)) return *found;
    return std::string(english);
}

bool IsSource(const std::string& code) { return code.empty() || code == Translation::kSource; }

}  // namespace

void Translation::SetCatalogueRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }

std::string Translation::FindCatalogue(const std::string& folder, const std::string& code) const {
    const std::string relative = folder + "/" + code + ".mo";
    std::error_code ec;
    // The first root holding the file wins. With `ec` passed, a path that can't be examined counts
    // as absent instead of throwing.
    for (const std::string& root : roots_) {
        const std::string path = root + "/" + relative;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    const std::string path = ContentFile(relative);
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

bool Translation::SetLanguage(const std::string& code) {
    game_ = MessageCatalogue{};
    // English is in force until a catalogue has been read in full, so every failure below leaves
    // it so.
    language_ = kSource;
    if (!IsSource(code)) {
        const std::string path = FindCatalogue(kGameFolder, code);
        std::string error;
        if (path.empty()) {
            std::fprintf(stderr, "No translation into \"%s\" (%s/%s.mo): the game shows English\n",
                         code.c_str(), kGameFolder, code.c_str());
        } else if (!game_.Read(path, error)) {
            std::fprintf(stderr, "%s %s: the game shows English\n", path.c_str(), error.c_str());
        } else {
            language_ = code;
        }
    }
    // Comes after language_ is settled, which it reads, and runs on failure too, to drop the
    // pack's texts in the previous language.
    LoadPack();
    // An empty code leaves language_ at "en", so the plain comparison fails and the second half
    // makes it a success.
    return language_ == code || (IsSource(code) && IsSource(language_));
}

void Translation::SetPackFolder(const std::string& folder) {
    packFolder_ = folder;
    LoadPack();
}

void Translation::LoadPack() {
    pack_ = MessageCatalogue{};
    if (IsSource(language_) || packFolder_.empty()) return;
    // A pack need not be translated into every language the game is.
    const std::string path = FindCatalogue(packFolder_, language_);
    std::string error;
    if (!path.empty() && !pack_.Read(path, error))
        std::fprintf(stderr, "%s %s: the pack's own texts show in English\n", path.c_str(),
                     error.c_str());
}

std::string Translation::Translate(std::string_view english) const {
    // In a gettext catalogue the empty string is the key of the header entry, so it must not be
    // looked up.
    if (english.empty()) return {};
    return Lookup(pack_, game_, english, english);
}

std::string Translation::Translate(std::string_view context, std::string_view english) const {
    if (english.empty()) return {};
    return Lookup(pack_, game_, ContextKey(context, english), english);
}

std::vector<std::string> Translation::Languages() const {
    std::vector<std::string> codes;
    std::vector<std::string> folders;
    for (const std::string& root : roots_) folders.push_back(root + "/" + kGameFolder);
    folders.push_back(ContentFile(kGameFolder));
    std::error_code ec;
    for (const std::string& folder : folders) {
        // A folder that can't be opened sets `ec` and is passed over; the next folder's iterator
        // resets it.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->path().extension() != ".mo") continue;
            const std::string code = it->path().stem().string();
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
    }
    std::sort(codes.begin(), codes.end());
    // Taken out and put back in front, so an en.mo adds no second entry: de, en, fr becomes en,
    // de, fr.
    codes.erase(std::remove(codes.begin(), codes.end(), kSource), codes.end());
    codes.insert(codes.begin(), kSource);
    return codes;
}

std::string Translation::LanguageName(const std::string& code) const {
    if (IsSource(code)) return "English";
    if (code == language_) {
        // TRANSLATORS: the name of your language, in your language ("Deutsch").
        const std::string name = TrC("language name", "English");
        // A missing translation comes back as the English, so "English" here means the catalogue
        // gives no name.
        return name == "English" ? code : name;
    }
    static const std::string kKey = ContextKey("language name", "English");
    // Read into a local catalogue, so asking for another language's name leaves the one being
    // shown alone.
    MessageCatalogue other;
    std::string error;
    const std::string path = FindCatalogue(kGameFolder, code);
    if (!path.empty() && other.Read(path, error)) {
        if (const std::string* name = other.Find(kKey)) return *name;
    }
    return code;
}

std::string Tr(std::string_view english) { return gTranslation.Translate(english); }

std::string TrC(std::string_view context, std::string_view english) {
    return gTranslation.Translate(context, english);
}
