/*
 * Lets the player choose a window size from a grid or by typing a width and then a height, and
 * switches whether the picture keeps its shape. `state` decides which controls see an event and
 * which are drawn: closed, list, width, height, and back to closed. The outcome is left in
 * `chosen` for others to read, while the shape switch acts at once on the display settings.
 * `LoadLayout` reads the desktop size and the current resolution from `gDisplaySettings`, so those
 * must be filled in before it runs.
 */
#include "screens/ResolutionMenu.h"

#include <algorithm>
#include <array>

#include "core/DisplaySettings.h"
#include "engine/ImageCache.h"
#include "engine/Placeholders.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

namespace {

std::string SizeText(ScreenSize s, const char* between) {
    return std::to_string(s.w) + between + std::to_string(s.h);
}

bool LeftClick(Button& button, const SDL_Event& event) {
    return button.HandleEvent(event) == Button::kLeftClick;
}

}  // namespace

// The desktop's size is the upper limit for both listed and typed sizes.
ScreenSize ResolutionMenu::Maximum() {
    return {gDisplaySettings.desktopWidth, gDisplaySettings.desktopHeight};
}

// Returns 0 for a refused text, which the callers take as "stay and let the player correct it".
// For " 1600 " the first and last non-spaces are at 1 and 4, leaving "1600". An empty or blank
// text is refused too.
uint16_t ResolutionMenu::ParseSide(const std::string& text, uint16_t low, uint16_t high) {
    // Spaces around the digits are forgiven; anything else is refused, so
    // "16OO" or "1600x900" never silently becomes a different size.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const size_t last = text.find_last_not_of(' ');
    const std::string digits = text.substr(first, last - first + 1);
    // Five digits hold any 16-bit side, and the limit keeps `std::stoul` from ever overflowing and
    // throwing. A value such as 99999 still passes here but fails the range test below, which
    // comes before the narrowing cast.
    if (digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    const unsigned long value = std::stoul(digits);
    return value >= low && value <= high ? static_cast<uint16_t>(value) : 0;
}

void ResolutionMenu::LoadLayout(const XmlNode* node) {
    if (!NodeValid(node)) return;
    changeButton.Load(node->first_node("change"));
    customButton.Load(node->first_node("custom"));
    cancelButton.Load(node->first_node("cancel"));
    widthInput.Load(node->first_node("width"));
    heightInput.Load(node->first_node("height"));
    chosen = {gDisplaySettings.resolutionWidth, gDisplaySettings.resolutionHeight};
    if (const XmlNode* aspect = node->first_node("aspect"); aspect != nullptr) {
        aspectButton.Load(aspect);
        // Both images are remembered as loaded, because `ShowAspect` swaps the button's own and
        // could not tell afterwards which was which.
        aspectOff_ = aspectButton.imgNormal;
        aspectOn_ = aspectButton.imgPressed;
        ShowAspect();
    }
    info.Load(node->first_node("info"));
    // The words are translated before the size is joined on; the finished line is no text the
    // translation knows, so translating is switched off for it.
    info.text = Tr(info.text) + SizeText(chosen, " x ");
    info.translate = false;
    range.Load(node->first_node("range"));
    const ScreenSize high = Maximum();
    // On a desktop smaller than the usual minimum the lower bound comes down to the desktop's, so
    // the range never runs backwards. `HandleEvent` applies the same bounds to what is typed.
    const ScreenSize low{std::min(kMinimum.w, high.w), std::min(kMinimum.h, high.h)};
    range.text =
        Tr(range.text) + Fill(Tr("{smallest} to {largest}"),
                              {{"smallest", SizeText(low, "x")}, {"largest", SizeText(high, "x")}});
    range.translate = false;
    LoadSizes(node);
    state = kClosed;
}

// `sizes` and the menu's buttons are emptied and filled together, since a button's index is used
// to look up its size. Without a "slot" element both stay empty.
void ResolutionMenu::LoadSizes(const XmlNode* node) {
    sizes.clear();
    sizeMenu = ButtonMenu{};
    const XmlNode* slot = node->first_node("slot");
    if (!NodeValid(slot)) return;
    std::array<std::string, 3> images;
    std::string click;
    int16_t gridX = 0, gridY = 0;
    uint16_t stepW = 0, stepH = 0, font = 0;
    Color color;
    LoadStr(images[0], "img_b", slot);
    LoadStr(images[1], "img_s", slot);
    LoadStr(images[2], "img_h", slot);
    LoadNum(gridX, "x", slot);
    LoadNum(gridY, "y", slot);
    LoadNum(stepW, "w", slot);
    LoadNum(stepH, "h", slot);
    LoadColor(color, slot);
    LoadNum(font, "font", slot);
    // Optional: a caption colour for the hovered button, and a click sound.
    Color selColor = color;
    LoadColor(selColor, slot, "r_s", "g_s", "b_s", false);
    LoadStr(click, "click", slot, false);
    // Each button takes its width and height from the normal image; the slot's "w" and "h" are the
    // distances between cells.
    const Texture& normal = gImageCache.GetImage(images[0]);
    const ScreenSize desktop = Maximum();

    // Adds one size at cell `k` of a grid four wide, filled row by row: cell 5 is column 1, row 1.
    // The caption is set at the button's centre, so a button at x 100 and 80 wide has it at 140.
    // Size and button are added in the same call to keep their indexes equal.
    auto offer = [&](ScreenSize size, int k) {
        sizes.push_back(size);
        Button& button = sizeMenu.buttons.emplace_back(Button::Made(
            static_cast<int16_t>(gridX + (k % 4) * stepW),
            static_cast<int16_t>(gridY + (k / 4) * stepH), static_cast<uint16_t>(normal.w),
            static_cast<uint16_t>(normal.h), images, click));
        button.caption.Set(SizeText(size, "x"), static_cast<int16_t>(button.x + button.w / 2),
                           static_cast<int16_t>(button.y + button.h / 2), color, selColor, font, 1);
    };
    // Counts the layout's "dim" elements, those left out included. After the loop it is the first
    // cell past them, where the desktop's own size goes.
    int k = 0;
    bool desktopListed = false;
    for (const XmlNode* dim = node->first_node("dim"); dim != nullptr;
         dim = dim->next_sibling("dim"), ++k) {
        // What a "dim" element leaves out keeps these values.
        ScreenSize size{1280, 720};
        LoadNum(size.w, "x", dim, false);
        LoadNum(size.h, "y", dim, false);
        desktopListed = desktopListed || size == desktop;
        // A size the desktop cannot hold is left out, but keeps its cell so
        // the grid looks the same on every machine.
        if (size.w > desktop.w || size.h > desktop.h) continue;
        offer(size, k);
    }
    // The monitor's own size is the one it shows best, whatever its shape
    // (a 2560x1080 monitor, a 1366x768 laptop): it follows the layout's.
    if (!desktopListed && desktop.w != 0 && desktop.h != 0) offer(desktop, k);
}

// Shows the setting by exchanging the normal and pressed images, so it has to be called after
// every change of `keepShape`.
void ResolutionMenu::ShowAspect() {
    const bool keep = gDisplaySettings.keepShape;
    aspectButton.imgNormal = keep ? aspectOn_ : aspectOff_;
    aspectButton.imgPressed = keep ? aspectOff_ : aspectOn_;
}

// Both boxes are emptied, so nothing from an earlier, abandoned attempt is offered again.
void ResolutionMenu::StartTyping() {
    state = kWidth;
    widthInput.text.clear();
    heightInput.text.clear();
    typedWidth_ = 0;
}

// `chosen` is written only when a size is complete, either picked from the list or with both sides
// typed. Cancelling at any point before that leaves the previous choice standing.
void ResolutionMenu::HandleEvent(const SDL_Event& event) {
    const ScreenSize high = Maximum();
    switch (state) {
        case kClosed: {
            if (LeftClick(changeButton, event)) state = kList;
            const int32_t aspect = aspectButton.HandleEvent(event);
            if (aspect == Button::kLeftClick || aspect == Button::kRightClick) {
                SwitchKeepShape(!gDisplaySettings.keepShape);
                ShowAspect();
            }
            // Returns rather than breaks: the cancel button is not on screen while closed, so it
            // must not see the event.
            return;
        }
        case kList: {
            const int32_t index = sizeMenu.HandleEvent(event);
            // A negative index means no button was picked.
            if (index >= 0 && static_cast<size_t>(index) < sizes.size()) {
                chosen = sizes[index];
                state = kClosed;
            }
            if (LeftClick(customButton, event)) StartTyping();
            break;
        }
        case kWidth:
            // A width that is not a number or does not fit the desktop is
            // refused: the player stays here and can correct it.
            if (widthInput.HandleEvent(event)) {
                // The width waits in `typedWidth_`, not in `chosen`, until a valid height joins
                // it.
                typedWidth_ = ParseSide(widthInput.text, std::min(kMinimum.w, high.w), high.w);
                if (typedWidth_ != 0) state = kHeight;
            }
            break;
        case kHeight:
            if (heightInput.HandleEvent(event)) {
                const uint16_t h =
                    ParseSide(heightInput.text, std::min(kMinimum.h, high.h), high.h);
                if (h != 0) {
                    chosen = {typedWidth_, h};
                    state = kClosed;
                }
            }
            break;
        default:
            return;
    }
    // Cancel drops a width typed without its height as well.
    if (LeftClick(cancelButton, event)) state = kClosed;
}

// Only the box on screen is given its frame.
void ResolutionMenu::Update() {
    if (state == kWidth) widthInput.Update();
    if (state == kHeight) heightInput.Update();
}

void ResolutionMenu::Draw() const {
    info.Draw();
    switch (state) {
        case kClosed:
            changeButton.Draw();
            // The shape button shows only when the layout gave it an image.
            if (!aspectButton.imgNormal.empty()) aspectButton.Draw();
            break;
        case kList:
            sizeMenu.Draw();
            cancelButton.Draw();
            customButton.Draw();
            break;
        case kWidth:
            widthInput.Draw();
            range.Draw();
            cancelButton.Draw();
            break;
        case kHeight:
            heightInput.Draw();
            range.Draw();
            cancelButton.Draw();
            break;
        default:
            break;
    }
}
