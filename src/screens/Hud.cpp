/*
 * Reads one XML layout into the tray, its markers and the menus, turns input into request codes
 * and draws the result over the level. Load hands the tray element to LoadTray; HandleEvent
 * returns a code such as kMap or kJournal and leaves opening the screen to its caller. Keyboard
 * and pad requests need a press followed by a release, linked by keyPressed, while other events go
 * to the buttons. The global new-item and new-objective flags tie input to drawing: Draw shows a
 * marker while its flag is set, and HandleEvent clears the flag when it returns the matching
 * request.
 */
#include "screens/Hud.h"

#include <algorithm>

#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "story/StoryFlags.h"

namespace {

// A picture the layout left unnamed is skipped here, so callers need no check of their own.
void DrawImage(const std::string& name, int16_t x, int16_t y) {
    if (!name.empty()) gImageCache.GetImage(name).Draw(x, y);
}

}  // namespace

void Hud::Load(const std::string& path) {
    XmlFile file(path);
    const XmlNode* root = file.Root("hud");
    if (root == nullptr) return;
    if (const XmlNode* tray = RequireChild(root, "tray")) LoadTray(tray);
    pauseMenu.Load(root->first_node("pause"));
    gameOver.Load(root->first_node("game_over"));
    gameOverBackButton.Load(root->first_node("back"));
    if (const XmlNode* notify = RequireChild(root, "notify")) {
        itemMarker.Load(notify->first_node("inv"));
        objectiveMarker.Load(notify->first_node("obj"));
    }
}

void Hud::LoadTray(const XmlNode* tray) {
    mapButton.Load(tray->first_node("map"));
    optionsButton.Load(tray->first_node("opt"));
    journalButton.Load(tray->first_node("obj"));
    inventoryButton.Load(tray->first_node("inv"));
    if (const XmlNode* mode = RequireChild(tray, "mode")) {
        LoadStr(talkImage, "rpg", mode);
        LoadStr(fightImage, "fight", mode);
        LoadNum(modeX, "x", mode);
        LoadNum(modeY, "y", mode);
    }
    if (const XmlNode* health = RequireChild(tray, "health")) {
        LoadNum(healthX, "x", health);
        LoadNum(healthY, "y", health);
        LoadNum(healthFont, "font", health);
        LoadColor(healthColor, health);
        healthBackground.Load(health->first_node("bg"));
        healthShown = true;
    }
    // Cleared before the lookup, so that loading a layout without "foe" into a Hud that had one
    // takes the bar away again.
    foeShown = false;
    if (const XmlNode* foe = tray->first_node("foe")) {
        LoadXY(foeX, foeY, foe);
        LoadNum(foeW, "w", foe);
        LoadNum(foeH, "h", foe);
        // The back picture may be left out: DrawFoe skips it when the name is empty.
        LoadStr(foeBack, "back", foe, false);
        LoadStr(foeFill, "fill", foe);
        LoadNum(foeTextY, "text_y", foe);
        LoadNum(foeFont, "font", foe);
        LoadColor(foeColor, foe);
        foeShown = true;
    }
}

void Hud::DrawPadHints(bool mapAllowed) const {
    // The tray's buttons name their keys in their tooltips; a pad player
    // sees each one's pad button where its tooltip would show.
    if (gInput.LastDevice() != InputDevice::kPad) return;
    // The buttons are held by address, which lets the loop single out the map button by comparing
    // pointers.
    const std::pair<const Button*, InputAction> tray[] = {
        {&mapButton, InputAction::kMap},
        {&journalButton, InputAction::kJournal},
        {&inventoryButton, InputAction::kInventory},
        {&optionsButton, InputAction::kPause}};
    for (const auto& [button, action] : tray) {
        if (!button->visible || !button->tooltip.enabled) continue;
        if (button == &mapButton && !mapAllowed) continue;
        const TextElement& tip = button->tooltip;
        gTextCache.DrawText(tip.x, tip.y, tip.color, tip.font, 1, gInput.ControlName(action));
    }
}

int32_t Hud::HandleEvent(const SDL_Event& event, bool mapAllowed) {
    const InputEvent in = InputEvent::Of(event);
    // One flag serves all keys: with two held down, the first release acts and clears it, and the
    // second returns kNothing.
    if (in.kind == InputEvent::kPress) {
        keyPressed = true;
        return kNothing;
    }
    if (in.kind == InputEvent::kRelease) {
        if (!keyPressed) return kNothing;
        keyPressed = false;
        // A map key where the map is not allowed falls through: the same key
        // may be bound to something else too.
        if (mapAllowed && in.Has(InputAction::kMap)) return kMap;
        if (in.Has(InputAction::kPause)) return kPause;
        if (in.Has(InputAction::kJournal)) {
            gNewObjectiveFlag = false;
            return kJournal;
        }
        if (in.Has(InputAction::kInventory)) {
            gNewItemFlag = false;
            return kInventory;
        }
        return kNothing;
    }
    // The map button is hidden where the map is not allowed, and then
    // neither lights up nor takes a click from the buttons after it.
    if (mapAllowed && mapButton.HandleEvent(event) == Button::kLeftClick) return kMap;
    // A click returns at once, so the buttons further down do not see the event that opened a
    // screen.
    if (journalButton.HandleEvent(event) == Button::kLeftClick) {
        gNewObjectiveFlag = false;
        return kJournal;
    }
    if (optionsButton.HandleEvent(event) == Button::kLeftClick) return kPause;
    if (inventoryButton.HandleEvent(event) == Button::kLeftClick) {
        gNewItemFlag = false;
        return kInventory;
    }
    return kNothing;
}

void Hud::DrawFoe(const HudFoe& foe) const {
    if (!foeBack.empty()) {
        const Texture& back = gImageCache.GetImage(foeBack);
        // Signed arithmetic lets a back picture larger than the box overhang it evenly: 220 wide
        // over a box of 200, it starts 10 to the left of foeX.
        back.Draw(static_cast<float>(foeX + (foeW - static_cast<int32_t>(back.w)) / 2),
                  static_cast<float>(foeY + (foeH - static_cast<int32_t>(back.h)) / 2));
    }
    // A maximum of 0 or less becomes 1, since the width is divided by it and the clamp needs an
    // upper bound no lower than 0.
    const int32_t full = foe.full > 0 ? foe.full : 1;
    const int32_t left = std::clamp(foe.health, 0, full);
    // A sliver stays while any health does, so a foe on his last point
    // does not look beaten already.
    int32_t width = static_cast<int32_t>(static_cast<int64_t>(foeW) * left / full);
    // With foeW 120 and 1 of 500 health left, 120 * 1 / 500 rounds down to 0 and is raised to 1;
    // at 0 health the width stays 0 and no fill is drawn.
    if (left > 0 && width == 0) width = 1;
    if (width > 0) {
        // The part kept is the left end of the fill picture, so the bar empties from the right.
        const Rect part{0, 0, static_cast<uint16_t>(width), foeH};
        gImageCache.GetImage(foeFill).Draw(foeX, foeY, &part);
    }
    gTextCache.DrawText(static_cast<int16_t>(foeX + foeW / 2), foeTextY, foeColor, foeFont, 1,
                        Tr(foe.name));
}

void Hud::Draw(bool threat, int32_t health, bool mapAllowed, const HudFoe* foe) const {
    if (foe != nullptr && foeShown) DrawFoe(*foe);
    if (mapAllowed) mapButton.Draw();
    journalButton.Draw();
    inventoryButton.Draw();
    optionsButton.Draw();
    DrawPadHints(mapAllowed);
    // The markers come after the buttons so that they lie on top of them.
    if (gNewObjectiveFlag) DrawImage(objectiveMarker.img, objectiveMarker.x, objectiveMarker.y);
    if (gNewItemFlag) DrawImage(itemMarker.img, itemMarker.x, itemMarker.y);
    DrawImage(threat ? fightImage : talkImage, modeX, modeY);
    DrawHealth(health);
}

void Hud::DrawHealth(int32_t health) const {
    DrawImage(healthBackground.img, healthBackground.x, healthBackground.y);
    if (!healthShown) return;
    gTextCache.DrawText(healthX, healthY, healthColor, healthFont, 0, std::to_string(health));
}
