#pragma once

#include <cstdint>
#include <string>

#include "engine/XmlFile.h"

class XmlWriter;

// How the story's text reaches the player: how fast a line appears and how
// large the text of the dialog box, the replies, the conversation, the
// journal and the item descriptions is. The options screen changes both and
// writes them with the other settings.
struct ReadingSettings {
    // Letters a second as a line appears; 0 shows each line whole at once.
    int32_t textSpeed = 0;
    // Percent of each font's own size: one of kSizes.
    int32_t textSize = 100;

    // The choices the options screen steps through, slowest and smallest
    // first.
    static constexpr int32_t kSpeeds[] = {20, 45, 90, 0};
    static constexpr int32_t kSizes[] = {100, 125, 150};

    // `size` scaled by the text size, rounded to the nearest pixel.
    int32_t Scaled(int32_t size) const { return (size * textSize + 50) / 100; }
};

extern ReadingSettings gReadingSettings;

// Font `font` at the player's text size, or at the largest smaller one at
// which `text` is no wider than `width`: for a line that cannot wrap, such
// as a reply on its button. The font's own size when none fits.
uint16_t FittingFont(uint16_t font, const std::string& text, int32_t width);

// Reads the optional "reading" element of the "settings" element ("speed",
// "size"); a value that is not one of the choices keeps the default, said
// on stderr. Older files have none and keep the defaults.
void ReadReadingSettings(const XmlNode* settings);
// Writes it under `settings`; nothing at the defaults.
void WriteReadingSettings(XmlWriter& writer, XmlNode* settings, const ReadingSettings& reading);
