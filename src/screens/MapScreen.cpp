#include "screens/MapScreen.h"

#include "engine/Complaint.h"
#include "engine/ImageCache.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/TextCache.h"
#include "engine/Texture.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

namespace {

bool IsCloseKey(const InputEvent& in) {
    // Back, or whatever opened the map (the player's own Map key or button),
    // so the hint naming them stays true after a rebind.
    return in.Has(InputAction::kBack) || in.Has(InputAction::kMap);
}

}  // namespace

void MapScreen::Load(const std::string& path) {
    places = ButtonMenu{};
    locations.clear();
    XmlFile file;
    if (!file.Load(path)) return;
    const XmlNode* root = file.Root("map");
    if (root == nullptr) return;
    if (const XmlNode* node = RequireChild(root, "bg")) {
        LoadStr(background, "img", node);
        headings.LoadEach(node, "heading");
    }
    if (const XmlNode* node = RequireChild(root, "load")) {
        LoadXY(noticeX, noticeY, node);
        LoadNum(noticeFont, "font", node);
        LoadColor(noticeColor, node);
        LoadStr(noticeText, "text", node);
    }
    for (const XmlNode* node = root->first_node("loc"); node != nullptr;
         node = node->next_sibling("loc")) {
        const XmlNode* info = node->first_node("info");
        if (info == nullptr) {
            Complaint(node, "map-place-no-info")
                << path << ": a \"loc\" at " << Read<std::string>(node, "x", "?", false) << ", "
                << Read<std::string>(node, "y", "?", false)
                << " has no \"info\"; the place is left out";
            continue;
        }
        places.buttons.emplace_back().Load(node);
        MapLocation& location = locations.emplace_back();
        LoadXY(location.x, location.y, info);
        LoadStr(location.id, "id", info);
        LoadStr(location.img, "img", info);
    }
    here.reset();
    if (const XmlNode* node = root->first_node("here")) {
        MapHere& mark = here.emplace();
        LoadStr(mark.img, "img", node);
        LoadXY(mark.x, mark.y, node);
        LoadNum(mark.w, "w", node);
        LoadNum(mark.h, "h", node);
        LoadStr(mark.text, "text", node, false);
        LoadNum(mark.textX, "text_x", node, false);
        LoadNum(mark.textY, "text_y", node, false);
        LoadNum(mark.font, "font", node, false);
        LoadColor(mark.color, node, "r", "g", "b", false);
        const auto readRect = [](const XmlNode* element) {
            Rect rect;
            LoadXY(rect.x, rect.y, element);
            LoadNum(rect.w, "w", element);
            LoadNum(rect.h, "h", element);
            return rect;
        };
        if (const XmlNode* within = node->first_node("within"); within != nullptr) {
            mark.within = readRect(within);
        }
        for (const XmlNode* clear = node->first_node("keep_clear"); clear != nullptr;
             clear = clear->next_sibling("keep_clear")) {
            mark.keepClear.push_back(readRect(clear));
        }
    }
    const XmlAttr* keyboard = root->first_attribute("keyboard");
    if (keyboard != nullptr && IsTrue(keyboard->value())) places.EnableKeyboard();
}

void MapScreen::Open(const std::string& where) {
    hereId = where;
    chosen = false;
    noticeShown = false;
    closeKeyDown = false;
    places.SyncHover();
}

bool MapScreen::HandleEvent(const SDL_Event& event) {
    const int32_t index = places.HandleEvent(event);
    if (index >= 0 && static_cast<size_t>(index) < locations.size()) {
        chosenId = locations[static_cast<size_t>(index)].id;
        chosen = true;
    }
    const InputEvent in = InputEvent::Of(event);
    if (in.kind == InputEvent::kPress && IsCloseKey(in)) {
        closeKeyDown = true;
    } else if (closeKeyDown && in.kind == InputEvent::kRelease && IsCloseKey(in)) {
        closeKeyDown = false;
        // Closing is not travelling: a place clicked in the same moment
        // must not carry the player off the next time the map opens.
        chosen = false;
        noticeShown = false;
        return true;
    }
    return false;
}

void MapScreen::Draw() {
    gImageCache.GetImage(background).Draw(0, 0);
    // The hint names the keys (or the pad's buttons) as they are bound now.
    const std::string mapControl = gInput.ControlName(InputAction::kMap);
    const std::string backControl = gInput.ControlName(InputAction::kBack);
    headings.Draw({{"map", mapControl}, {"back", backControl}});
    for (size_t i = 0; i < places.buttons.size() && i < locations.size(); ++i) {
        if (!places.buttons[i].hover) continue;
        const MapLocation& location = locations[i];
        gImageCache.GetImage(location.img).Draw(location.x, location.y);
        break;
    }
    places.Draw();
    for (size_t i = 0; here && i < places.buttons.size() && i < locations.size(); ++i) {
        if (locations[i].id != hereId) continue;
        const HerePlacement mark = PlaceHere(i);
        const Texture& picture = gImageCache.GetImage(here->img);
        DrawQuad(picture.id, nullptr, mark.face.x, mark.face.y, mark.face.w, mark.face.h);
        if (!here->text.empty()) {
            gTextCache.DrawText(static_cast<int16_t>(mark.label.x + mark.label.w / 2),
                                static_cast<int16_t>(mark.label.y + mark.label.h / 2), here->color,
                                here->font, 1, Tr(here->text));
        }
        break;
    }
    if (chosen) {
        gTextCache.DrawText(noticeX, noticeY, noticeColor, noticeFont, 0, Tr(noticeText));
        noticeShown = true;
    }
}

HerePlacement MapScreen::PlaceHere(size_t index) const {
    const Button& pin = places.buttons[index];
    const std::string text = here->text.empty() ? std::string() : Tr(here->text);
    const auto labelW = static_cast<uint16_t>(gTextCache.TextWidth(here->font, text));
    const auto labelH = static_cast<uint16_t>(text.empty() ? 0 : gTextCache.LineHeight(here->font));
    if (!here->within) {
        return {Rect{static_cast<int16_t>(pin.x + here->x), static_cast<int16_t>(pin.y + here->y),
                     here->w, here->h},
                Rect{static_cast<int16_t>(pin.x + here->textX - labelW / 2),
                     static_cast<int16_t>(pin.y + here->textY - labelH / 2), labelW, labelH}};
    }
    std::vector<Rect> keepClear = here->keepClear;
    for (const Button& other : places.buttons) {
        keepClear.push_back(Rect{other.x, other.y, other.w, other.h});
        const ButtonCaption& name = other.caption;
        if (!name.enabled) continue;
        const int32_t w = gTextCache.TextWidth(name.font, name.Shown());
        const int32_t h = gTextCache.LineHeight(name.font);
        // Placed as the text cache places it: 0 from the left, 1 centred, 2
        // from the right.
        const int32_t x = name.align == 1 ? name.x - w / 2 : name.align == 2 ? name.x - w : name.x;
        const int32_t y = name.align == 1 ? name.y - h / 2 : name.y;
        keepClear.push_back(Rect{static_cast<int16_t>(x), static_cast<int16_t>(y),
                                 static_cast<uint16_t>(w), static_cast<uint16_t>(h)});
    }
    const Rect pinRect{pin.x, pin.y, pin.w, pin.h};
    return HerePlacement::Beside(pinRect, here->w, here->h, labelW, labelH, *here->within,
                                 keepClear);
}

std::optional<std::string> MapScreen::TakeChoice() {
    // Right after a click noticeShown is still false, so the caller gets nothing until Draw has
    // run.
    if (!chosen || !noticeShown) return std::nullopt;
    chosen = false;
    noticeShown = false;
    return chosenId;
}
