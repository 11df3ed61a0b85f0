#include "core/ReadingSettings.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "engine/Complaint.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

ReadingSettings gReadingSettings;

namespace {

// A choice the options screen offers, or the default with a word on stderr:
// a hand-edited "size=400" would push the text out of every box.
template <size_t N>
void ReadChoice(int32_t& out, const XmlNode* reading, const char* name, const int32_t (&choices)[N],
                int32_t fallback) {
    const XmlAttr* attr = reading->first_attribute(name);
    if (attr == nullptr) return;
    // Read whole: "fast" is no speed, though the lenient readers make it 0.
    int32_t value = 0;
    const char* end = attr->value() + attr->value_size();
    const auto [stop, error] = std::from_chars(attr->value(), end, value);
    if (error == std::errc() && stop == end &&
        std::find(std::begin(choices), std::end(choices), value) != std::end(choices)) {
        out = value;
        return;
    }
    Complaint complaint(reading, "setting-out-of-range");
    complaint << "The reading " << name << " \"" << attr->value() << "\" is none of";
    for (const int32_t choice : choices) complaint << " " << choice;
    complaint << ": " << fallback << " is used";
    out = fallback;
}

}  // namespace

uint16_t FittingFont(uint16_t font, const std::string& text, int32_t width) {
    for (auto size = std::rbegin(ReadingSettings::kSizes);
         size != std::rend(ReadingSettings::kSizes); ++size) {
        if (*size > gReadingSettings.textSize) continue;
        const uint16_t sized = gTextCache.Sized(font, *size);
        if (width <= 0 || gTextCache.TextWidth(sized, text) <= width) return sized;
    }
    return font;
}

void ReadReadingSettings(const XmlNode* settings) {
    if (settings == nullptr) return;
    const XmlNode* reading = settings->first_node("reading");
    if (reading == nullptr) return;
    const ReadingSettings defaults;
    ReadChoice(gReadingSettings.textSpeed, reading, "speed", ReadingSettings::kSpeeds,
               defaults.textSpeed);
    ReadChoice(gReadingSettings.textSize, reading, "size", ReadingSettings::kSizes,
               defaults.textSize);
}

void WriteReadingSettings(XmlWriter& writer, XmlNode* settings, const ReadingSettings& reading) {
    // Left out at the defaults, so saving unchanged options keeps the
    // shipped file as it is.
    const ReadingSettings defaults;
    if (reading.textSpeed == defaults.textSpeed && reading.textSize == defaults.textSize) return;
    XmlNode* node = writer.Add(settings, "reading");
    writer.Attr(node, "speed", reading.textSpeed);
    writer.Attr(node, "size", reading.textSize);
}
