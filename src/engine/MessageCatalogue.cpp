/*
 * Loads a compiled gettext catalogue into a hash map and looks messages up in it. Read fetches the
 * bytes and Parse does the rest: it settles the byte order from the magic number, then walks two
 * parallel tables, originals and translations, through the bounds checks of Words. The entry with
 * an empty original becomes the header that HeaderField searches. Old messages are cleared first,
 * so a failed load leaves none.
 */
#include "engine/MessageCatalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

// The same four bytes in both orders; which one is seen tells whether every other word needs
// swapping.
constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;

// Reverses the four bytes: 0x1c000000 becomes 0x0000001c.
uint32_t Swap(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

// Reads the file's 32-bit words in the byte order its magic number says.
class Words {
public:
    // Keeps only a view, so the bytes must outlive this object.
    Words(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}
    bool At(size_t offset, uint32_t& out) const {
        // Testing the offset first keeps the subtraction from wrapping. In 30 bytes, offset 26 is
        // accepted and 27 is not.
        if (offset > bytes_.size() || bytes_.size() - offset < 4) return false;
        uint32_t v = 0;
        // Puts the word together lowest byte first, whatever the machine's own order: de 12 04 95
        // gives 0x950412de. The cast stops bytes above 0x7f from being sign-extended.
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes_[offset + i]);
        out = swapped_ ? Swap(v) : v;
        return true;
    }
    // The string the (length, offset) pair at `entry` points to.
    bool String(size_t entry, std::string_view& out) const {
        uint32_t length = 0, offset = 0;
        if (!At(entry, length) || !At(entry + 4, offset)) return false;
        if (offset > bytes_.size() || bytes_.size() - offset < length) return false;
        out = bytes_.substr(offset, length);
        return true;
    }

private:
    std::string_view bytes_;
    bool swapped_;
};

}  // namespace

bool MessageCatalogue::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        messages_.clear();
        header_.clear();
        error = "cannot be opened";
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(bytes, error);
}

bool MessageCatalogue::Parse(std::string_view bytes, std::string& error) {
    messages_.clear();
    header_.clear();
    uint32_t magic = 0;
    Words words(bytes, false);
    if (!words.At(0, magic) || (magic != kMagic && magic != kMagicSwapped)) {
        error = "is not a compiled catalogue (.mo)";
        return false;
    }
    words = Words(bytes, magic == kMagicSwapped);
    uint32_t count = 0, originals = 0, translations = 0;
    if (!words.At(8, count) || !words.At(12, originals) || !words.At(16, translations)) {
        error = "is cut short";
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        // A table entry is 8 bytes, a length and an offset, so entry 3 starts 24 bytes into its
        // table.
        if (!words.String(originals + size_t{i} * 8, original) ||
            !words.String(translations + size_t{i} * 8, translation)) {
            messages_.clear();
            error = "is cut short or damaged";
            return false;
        }
        // Handled before the cut at NUL, and kept out of the messages.
        if (original.empty()) {
            header_ = translation;
            continue;
        }
        // A plural entry holds its forms apart by NULs; the game shows the
        // first (singular) form of each.
        original = original.substr(0, original.find('\0'));
        translation = translation.substr(0, translation.find('\0'));
        // The map copies both strings, since the views die with the buffer. If a key comes twice,
        // the first stays.
        if (!translation.empty()) messages_.emplace(original, translation);
    }
    return true;
}

// The pointer leads into the map and is good only until the next Read or Parse.
const std::string* MessageCatalogue::Find(std::string_view key) const {
    const auto it = messages_.find(key);
    return it == messages_.end() ? nullptr : &it->second;
}

std::string MessageCatalogue::HeaderField(std::string_view name) const {
    size_t start = 0;
    while (start < header_.size()) {
        size_t end = header_.find('\n', start);
        if (end == std::string::npos) end = header_.size();
        const std::string_view line = std::string_view(header_).substr(start, end - start);
        // The line must be longer than the name for the colon test to stay in range. The colon
        // keeps "Lang" from matching "Language: de".
        if (line.size() > name.size() && line.substr(0, name.size()) == name &&
            line[name.size()] == ':') {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return std::string(value);
        }
        start = end + 1;
    }
    return {};
}
