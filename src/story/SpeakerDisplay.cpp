/*
 * Draws the speaker's portrait and name and, for a limited time, a notice about the last opinion
 * change. Load supplies two sets of positions, and the caller of Draw chooses between them on each
 * call. Notify only records the change and raises a flag; the next Draw stamps the start time, and
 * later ones compare the clock with it until the delay has run out.
 */
#include "story/SpeakerDisplay.h"

#include "engine/Clock.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "story/Person.h"

namespace {

// Reads "pos" and, when present, "alt" of a child into the two positions.
void LoadPositions(const XmlNode* child, int16_t& x, int16_t& y, int16_t& altX, int16_t& altY) {
    if (const XmlNode* pos = RequireChild(child, "pos")) LoadXY(x, y, pos);
    // Without "alt" the alternative position keeps its earlier value, 0, 0 by default; it does not
    // follow "pos".
    if (const XmlNode* alt = child->first_node("alt"); alt != nullptr) LoadXY(altX, altY, alt);
}

}  // namespace

const std::string& SpeakerDisplay::Portrait(const Person& person, LineMood mood) {
    switch (mood) {
        case LineMood::kFriendly:
            return person.img_f;
        case LineMood::kMiddling:
            return person.img;
        case LineMood::kHostile:
            return person.img_e;
        case LineMood::kByOpinion:
            break;
    }
    // Both bounds belong to the middle range: 33 is hostile, 34 and 74 are middling, 75 is
    // friendly.
    const int32_t opinion = person.opinion.number;
    if (opinion < kHostileBelow) return person.img_e;
    if (opinion > kFriendlyAbove) return person.img_f;
    return person.img;
}

// Each child is optional, and whatever is absent keeps its present value, so the notice still
// lasts 1000 if no delay is given.
void SpeakerDisplay::Load(const XmlNode* element) {
    if (!NodeValid(element)) return;
    if (const XmlNode* image = element->first_node("image"); image != nullptr) {
        LoadPositions(image, imageX, imageY, altImageX, altImageY);
    }
    if (const XmlNode* name = element->first_node("name"); name != nullptr) {
        LoadPositions(name, nameX, nameY, altNameX, altNameY);
        nameFont = Read<uint16_t>(name, "font", nameFont);
        LoadColor(nameColor, name);
    }
    if (const XmlNode* notify = element->first_node("notify"); notify != nullptr) {
        LoadPositions(notify, notifyX, notifyY, altNotifyX, altNotifyY);
        notifyDelay = Read<uint16_t>(notify, "delay", notifyDelay);
        notifyFont = Read<uint16_t>(notify, "font", notifyFont);
    }
}

// A change of 0 is announced too, as "No change!". Calling this again while a notice is showing
// replaces its value and restarts its time.
void SpeakerDisplay::Notify(int32_t change) {
    notifyValue = change;
    notifyStart = true;
    notified = true;
}

void SpeakerDisplay::Draw(const Person& person, bool useAlt, LineMood mood) {
    // The time is taken here rather than in Notify, so a notice requested while the speaker is not
    // being drawn still gets its full duration.
    if (notifyStart) {
        notifyTicks = Clock::Now();
        notifyStart = false;
    }
    gImageCache.GetImage(Portrait(person, mood))
        .Draw(useAlt ? altImageX : imageX, useAlt ? altImageY : imageY);
    gTextCache.DrawText(useAlt ? altNameX : nameX, useAlt ? altNameY : nameY, nameColor, nameFont,
                        1, Tr(person.name));
    // With a delay of 1000 and a start at 5000, the notice shows up to 5999 and is gone at 6000.
    // Since notified stays true, it is the elapsed time that ends it.
    if (!notified || Clock::Now() - notifyTicks >= notifyDelay) return;
    std::string text = Tr("No change!");
    Color color{0, 0, 0, 0};
    if (notifyValue > 0) {
        text = Tr("Opinion increased!");
        color = Color{0, 127, 14, 0};
    } else if (notifyValue < 0) {
        text = Tr("Opinion decreased!");
        color = Color{220, 10, 0, 0};
    }
    gTextCache.DrawText(useAlt ? altNotifyX : notifyX, useAlt ? altNotifyY : notifyY, color,
                        notifyFont, 0, text);
}
