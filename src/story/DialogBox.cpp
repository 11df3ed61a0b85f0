/*
 * Draws story text wrapped, cut into pages and revealed letter by letter, and steps through it on
 * the player's confirmations. Draw does the measuring: it stores the page count, the letters on
 * the page and the place of the box. HandleEvent, GoOn and Complete rely on those stored numbers,
 * so a box must be drawn before their answers mean anything. Restart stops the timer, which tells
 * the next Draw to begin again.
 */
#include "story/DialogBox.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/ReadingSettings.h"
#include "engine/Complaint.h"
#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/MousePosition.h"
#include "engine/TextCache.h"
#include "engine/Utf8.h"
#include "engine/XmlReaders.h"

namespace {

// The page marker's colour: the game's amber highlight.
constexpr Color kMarkerColor{242, 169, 80, 0};
// Its font, the small bold one, and its distance from the box's corner.
constexpr uint16_t kMarkerFont = 2;
constexpr int16_t kMarkerInset = 28;

}  // namespace

void DialogBox::Load(const XmlNode* element) {
    if (!NodeValid(element)) return;
    const XmlNode* dialog = element->first_node("dialog");
    if (!NodeValid(dialog)) return;
    if (const XmlNode* pos = RequireChild(dialog, "pos")) LoadXY(x, y, pos);
    if (const XmlNode* alt = dialog->first_node("alt"); alt != nullptr) LoadXY(altX, altY, alt);
    lineWidth = Read<uint16_t>(dialog, "line_width", lineWidth);
    textWidth = Read<uint16_t>(dialog, "text_width", textWidth, false);
    lineHeight = Read<uint16_t>(dialog, "line_height", lineHeight);
    if (const XmlNode* offset = RequireChild(dialog, "offset")) {
        LoadXY(offsetX, offsetY, offset);
    }
    font = Read<uint16_t>(dialog, "font", font);
    // A w and h of 0 mean a box of no known size: its text is neither paged nor shrunk, it takes
    // no clicks and it shows no marker.
    if (LoadStr(bg, "bg", dialog)) {
        // Measured only: the picture is read when a line first shows.
        float pictureW = 0, pictureH = 0;
        gImageCache.Size(bg, pictureW, pictureH);
        w = static_cast<uint16_t>(pictureW);
        h = static_cast<uint16_t>(pictureH);
    }
    narrationBg.clear();
    LoadStr(narrationBg, "narration_bg", dialog, false);
    LoadColor(color, dialog);
    if (lineWidth == 0 && textWidth == 0) {
        Complaint(dialog, "no-line-width")
            << "The dialog box's \"line_width\" is 0: its text cannot be shown";
    }
}

uint16_t DialogBox::DrawnFont(int32_t size) const {
    return gTextCache.Sized(font, size > 0 ? size : gReadingSettings.textSize);
}

int32_t DialogBox::DrawnLineHeight(int32_t size) const {
    // Adding 50 before dividing rounds to the nearest pixel: 30 at 125 percent is 37.5 and gives
    // 38.
    return (lineHeight * (size > 0 ? size : gReadingSettings.textSize) + 50) / 100;
}

int32_t DialogBox::SizeFor(const std::string& text, int32_t onePageRoom) const {
    const int32_t chosen = gReadingSettings.textSize;
    if (onePageRoom < 0 || h == 0) return chosen;
    // Going backwards through kSizes finds the largest fit only while the list ascends. With h
    // 200, offsetY 35, a drawn line height of 30 and room for 2 lines, 3 lines of text need 35 + 5
    // * 30 = 185 and fit; 4 need 215, so a smaller size is tried.
    for (auto size = std::rbegin(ReadingSettings::kSizes);
         size != std::rend(ReadingSettings::kSizes); ++size) {
        if (*size > chosen) continue;
        const auto lines =
            static_cast<int32_t>(gTextCache.Wrap(DrawnFont(*size), WrapWidth(), text).size());
        if (offsetY + (lines + onePageRoom) * DrawnLineHeight(*size) <= h) return *size;
    }
    return ReadingSettings::kSizes[0];
}

size_t DialogBox::LinesPerPage(int32_t size) const {
    const int32_t height = DrawnLineHeight(size);
    if (h == 0 || height <= 0) return SIZE_MAX;
    // At least one line, since Draw and LastPageLines divide by this. With h 200, offsetY 35 and
    // lines of 30, 165 / 30 gives 5.
    return static_cast<size_t>(std::max<int32_t>(1, (h - offsetY) / height));
}

int32_t DialogBox::LastPageLines(const std::string& text) const {
    const size_t lines = gTextCache.Wrap(DrawnFont(), WrapWidth(), text).size();
    if (lines == 0) return 0;
    const size_t perPage = LinesPerPage(0);
    // The shift by one keeps a full last page full: at 5 lines a page, 10 lines give 9 % 5 + 1 = 5
    // rather than 0, and 11 give 1.
    return static_cast<int32_t>((lines - 1) % perPage + 1);
}

size_t DialogBox::LettersShown() const {
    const int32_t speed = gReadingSettings.textSpeed;
    if (!letterByLetter || speed <= 0 || pageWhole_) return pageLetters_;
    // The speed is in letters per second: 500 ms at 40 gives 20. The product is taken in 64 bits
    // so that it does not wrap on a page left standing for long.
    return std::min<size_t>(pageLetters_, uint64_t{appearing_.GetTicks()} * speed / 1000);
}

bool DialogBox::Complete() const { return page_ + 1 >= pages_ && LettersShown() >= pageLetters_; }

void DialogBox::Draw(bool useAlt, const std::string& text, int32_t onePageRoom) {
    const int16_t px = useAlt ? altX : x;
    const int16_t py = useAlt ? altY : y;
    gImageCache.GetImage(narration && !narrationBg.empty() ? narrationBg : bg).Draw(px, py);
    drawnAlt = useAlt;
    const int32_t width = WrapWidth();
    // A box of no width shows nothing rather than a letter a line.
    if (width <= 0) return;
    // A stopped timer counts as new text, so the same words, or an empty text, begin again after
    // Restart.
    if (text != shown_ || !appearing_.IsStarted()) {
        shown_ = text;
        page_ = 0;
        pageWhole_ = false;
        appearing_.Start();
    }
    const int32_t size = SizeFor(text, onePageRoom);
    const uint16_t drawn = DrawnFont(size);
    const std::vector<std::string> lines = gTextCache.Wrap(drawn, width, text);
    const size_t perPage = onePageRoom < 0 ? LinesPerPage(size) : SIZE_MAX;
    // Rounds up: 11 lines at 5 a page make 15 / 5 = 3 pages. SIZE_MAX is handled apart because
    // adding to it would wrap.
    pages_ = perPage == SIZE_MAX ? 1 : std::max<size_t>(1, (lines.size() + perPage - 1) / perPage);
    // A change of text size while the box is up can leave fewer pages than the one on show.
    page_ = std::min(page_, pages_ - 1);
    const size_t first = page_ * perPage;
    const size_t last = std::min(lines.size(), first + perPage);
    pageLetters_ = 0;
    for (size_t i = first; i < last; ++i) pageLetters_ += Utf8Length(lines[i]);
    size_t letters = LettersShown();
    const int32_t height = DrawnLineHeight(size);
    auto lineY = static_cast<int16_t>(py + offsetY);
    for (size_t i = first; i < last && letters > 0; ++i) {
        const size_t length = Utf8Length(lines[i]);
        std::string part = lines[i];
        if (letters < length) {
            size_t bytes = 0;
            // A letter can take several bytes, so the cut is found by decoding them one by one;
            // cutting at a byte count could split a character.
            for (size_t n = 0; n < letters; ++n) bytes += DecodeUtf8(part, bytes).size;
            part.resize(bytes);
        }
        letters -= std::min(letters, length);
        gTextCache.DrawText(static_cast<int16_t>(px + offsetX), lineY, color, drawn, 0, part);
        lineY = static_cast<int16_t>(lineY + height);
    }
    if (marker && LettersShown() >= pageLetters_ && w > 0 && h > 0) {
        gTextCache.DrawText(static_cast<int16_t>(px + w - kMarkerInset),
                            static_cast<int16_t>(py + h - kMarkerInset), kMarkerColor, kMarkerFont,
                            1, "\u25BC");
    }
}

void DialogBox::DrawContinueHint() const {
    // Keyboard and mouse players have always found their way on; a pad
    // player is told which button goes on.
    if (gInput.LastDevice() != InputDevice::kPad || w == 0 || h == 0) return;
    const int16_t px = drawnAlt ? altX : x;
    const int16_t py = drawnAlt ? altY : y;
    const int16_t margin = static_cast<int16_t>(lineHeight > 0 ? lineHeight / 2 : 8);
    gTextCache.DrawText(static_cast<int16_t>(px + w - margin - offsetX / 2),
                        static_cast<int16_t>(py + h - margin - lineHeight), color, font, 2,
                        gInput.ControlName(InputAction::kActivate) + " \u25B8");
}

int32_t DialogBox::WrapWidth() const {
    if (textWidth > 0) return textWidth;
    // Measured with the unscaled font, so the width is the same at each text size and larger text
    // wraps into more lines.
    return lineWidth * gTextCache.AverageAdvance(font);
}

bool DialogBox::Inside(int16_t px, int16_t py) const {
    const int left = drawnAlt ? altX : x;
    const int top = drawnAlt ? altY : y;
    return px >= left && px < left + w && py >= top && py < top + h;
}

bool DialogBox::HandleEvent(const SDL_Event& event) {
    const InputEvent in = InputEvent::Of(event);
    if (in.Is(InputAction::kActivate)) {
        if (in.kind == InputEvent::kPress) {
            pressed = true;
            return false;
        }
        // Cleared before GoOn runs, so a press is used up whatever the confirmation does. A
        // release with no press seen here does nothing.
        const bool confirmed = pressed;
        pressed = false;
        return confirmed && GoOn();
    }
    if (in.kind == InputEvent::kPointerDown) {
        if (Inside(gMousePosition.clickX, gMousePosition.clickY)) pressed = true;
        return false;
    }
    if (in.kind == InputEvent::kPointerUp && pressed) {
        pressed = false;
        return Inside(gMousePosition.clickX, gMousePosition.clickY) && GoOn();
    }
    return false;
}

bool DialogBox::GoOn() {
    if (LettersShown() < pageLetters_) {
        pageWhole_ = true;
        return false;
    }
    if (page_ + 1 < pages_) {
        ++page_;
        pageWhole_ = false;
        appearing_.Start();
        return false;
    }
    Restart();
    return true;
}

// pageWhole_ is left alone: Draw clears it when it finds the timer stopped. Until that Draw,
// Complete is true, as 0 of 0 letters count as shown.
void DialogBox::Restart() {
    shown_.clear();
    appearing_.Stop();
    page_ = 0;
    pages_ = 1;
    pageLetters_ = 0;
}
