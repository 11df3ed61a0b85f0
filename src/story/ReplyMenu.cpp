/*
 * Turns the replies of a conversation into buttons whose pictures are the rendered texts. Load
 * reads the layout and must run first, because SetReplies fills only buttons that exist and fits
 * each text to the width Load recorded. SetReplies then renders every text in three colours,
 * stores the pictures in the image cache under generated names and points the button at those
 * names. Drawing and event handling are left to the button menu, which sees nothing but ordinary
 * buttons.
 */
#include "story/ReplyMenu.h"

#include "core/ReadingSettings.h"
#include "engine/Complaint.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/XmlReaders.h"

namespace {

// Without a valid child the colour keeps the value it had.
void LoadChildColor(const XmlNode* element, const char* name, Color& color) {
    const XmlNode* child = element->first_node(name);
    if (NodeValid(child)) LoadColor(color, child);
}

}  // namespace

void ReplyMenu::Load(const XmlNode* element) {
    if (!NodeValid(element)) return;
    menu.Load(element);
    // Each button takes the size of the reply rendered into it.
    layoutWidths.clear();
    // SetReplies overwrites w with the width of the rendered text, so the laid-out width is saved
    // here. Otherwise a reply 60 wide in a button of 300 would leave only 60 for the next reply
    // shown there.
    for (const Button& button : menu.buttons) layoutWidths.push_back(button.w);
    LoadChildColor(element, "col_b", colB);
    LoadChildColor(element, "col_s", colS);
    LoadChildColor(element, "col_h", colH);
    font = Read<uint16_t>(element, "font", font);
    x = Read<int16_t>(element, "x", x);
    y = Read<int16_t>(element, "y", y);
    bg = Read<std::string>(element, "bg", bg);
    bullet = Read<std::string>(element, "bullet", "", false);
    bulletX = Read<int16_t>(element, "bullet_x", 0, false);
    bulletY = Read<int16_t>(element, "bullet_y", 0, false);
    if (menu.buttons.empty()) {
        Complaint(element, "no-reply-buttons")
            << "The reply menu has no buttons: reply events can only be confirmed";
    }
}

// Index 2 with state 'h' gives "#reply2_h". The name depends on nothing else, so the next set of
// replies is stored under the same names.
std::string ReplyMenu::ImageName(size_t index, char state) {
    // A leading '#' keeps these out of the way of every name an image list
    // can give.
    return "#reply" + std::to_string(index) + "_" + state;
}

void ReplyMenu::SetReplies(const std::vector<std::string>& replies) {
    for (size_t i = 0; i < menu.buttons.size(); ++i) {
        Button& button = menu.buttons[i];
        button.visible = false;
        button.hover = false;
        button.pressed = false;
        // The loop goes on instead of stopping: with four buttons and two replies, buttons 2 and 3
        // must still be hidden, or they would keep showing the replies of the previous
        // conversation.
        if (i >= replies.size()) continue;
        // An empty reply is rendered as a space, so that it still has a picture and button i goes
        // on standing for reply i.
        const std::string text = replies[i].empty() ? " " : replies[i];
        // A reply is one line in its button.
        const uint16_t drawn =
            FittingFont(font, text, i < layoutWidths.size() ? layoutWidths[i] : button.w);
        SDL_Surface* normal = gTextCache.Render(drawn, colB, text);
        SDL_Surface* selected = gTextCache.Render(drawn, colS, text);
        SDL_Surface* hover = gTextCache.Render(drawn, colH, text);
        if (normal == nullptr || selected == nullptr || hover == nullptr) {
            Complaint(std::string(), "reply-unrendered")
                << "Couldn't render the reply \"" << text << "\" in font " << font;
            // One colour may fail while the others succeed. Those surfaces have not been handed to
            // the image cache yet, so they are released here.
            for (SDL_Surface* surface : {normal, selected, hover}) {
                if (surface != nullptr) SDL_FreeSurface(surface);
            }
            continue;
        }
        // The three pictures share text and font, so the normal one gives the clickable size for
        // all. It is read before the surfaces are passed on to the cache.
        button.w = static_cast<uint16_t>(normal->w);
        button.h = static_cast<uint16_t>(normal->h);
        button.imgNormal = ImageName(i, 'b');
        button.imgPressed = ImageName(i, 's');
        button.imgHover = ImageName(i, 'h');
        gImageCache.SetImage(ImageCache::kCommonSlot, button.imgNormal, normal);
        gImageCache.SetImage(ImageCache::kCommonSlot, button.imgPressed, selected);
        gImageCache.SetImage(ImageCache::kCommonSlot, button.imgHover, hover);
        button.visible = true;
    }
    // Must follow the loop, since what lies under the pointer depends on the new sizes and on
    // which buttons are visible.
    menu.SyncHover();
}

void ReplyMenu::Draw() const {
    gImageCache.GetImage(bg).Draw(x, y);
    // A bullet for each reply there is, not for each row the panel has room
    // for: two replies show two.
    if (!bullet.empty()) {
        const Texture& mark = gImageCache.GetImage(bullet);
        for (const Button& button : menu.buttons) {
            if (button.visible) mark.Draw(button.x + bulletX, button.y + bulletY);
        }
    }
    menu.Draw();
}

int32_t ReplyMenu::HandleEvent(const SDL_Event& event) { return menu.HandleEvent(event); }

// Counts buttons, not replies: five replies on four buttons, one of which could not be rendered,
// give 3.
size_t ReplyMenu::VisibleCount() const {
    size_t count = 0;
    for (const Button& button : menu.buttons) count += button.visible ? 1 : 0;
    return count;
}
