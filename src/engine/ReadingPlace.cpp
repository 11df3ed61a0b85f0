/*
 * Remembers the last noted element in one of two forms: a pointer to its name inside the parsed
 * buffer, or a finished place. Noting one form clears the other, and Last turns a pointer into a
 * file and line only when asked.
 */
#include "engine/ReadingPlace.h"

namespace {

bool following = false;
// The element's name, which points into its file's buffer.
const char* lastName = nullptr;
size_t lastNameSize = 0;
std::optional<XmlPlace> lastPlace;

}  // namespace

void ReadingPlace::Follow(bool on) {
    following = on;
    Forget();
}

bool ReadingPlace::Following() { return following; }

void ReadingPlace::Note(const XmlNode* node) {
    if (!following || node == nullptr) return;
    lastName = node->name();
    lastNameSize = node->name_size();
    lastPlace.reset();
}

void ReadingPlace::Note(const XmlPlace& place) {
    if (!following) return;
    lastName = nullptr;
    lastPlace = place;
}

std::optional<XmlPlace> ReadingPlace::Last() {
    if (lastPlace) return lastPlace;
    if (lastName == nullptr) return std::nullopt;
    XmlPlace place;
    if (!XmlFile::Locate(lastName, place.file, place.line)) return std::nullopt;
    place.element.assign(lastName, lastNameSize);
    return place;
}

void ReadingPlace::Forget() {
    lastName = nullptr;
    lastPlace.reset();
}

void ReadingPlace::Released(const char* begin, const char* end) {
    // A pointer kept past this would lead Last into released memory. A finished place owns its
    // strings, so it stays.
    if (lastName != nullptr && lastName >= begin && lastName <= end) lastName = nullptr;
}
