#include "story/Journal.h"

#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

void Journal::Load(const std::string& path) {
    XmlFile file;
    if (!file.Load(path)) return;
    const XmlNode* root = file.Root("objectives");
    if (root == nullptr) return;
    if (const XmlNode* node = RequireChild(root, "bg")) {
        LoadStr(bg, "img", node);
        LoadXY(bgX, bgY, node);
    }
    if (const XmlNode* node = RequireChild(root, "text")) {
        LoadXY(textX, textY, node);
        LoadNum(textInc, "inc", node);
        LoadNum(textFont, "font", node);
        if (const XmlNode* active = RequireChild(node, "active")) {
            LoadColor(activeColor, active);
        }
        if (const XmlNode* done = RequireChild(node, "done")) {
            LoadColor(doneColor, done);
        }
    }
    if (const XmlNode* node = RequireChild(root, "tab")) {
        LoadStr(tabImages[0], "img_b", node);
        LoadStr(tabImages[1], "img_s", node);
        LoadStr(tabImages[2], "img_h", node);
        LoadXY(tabX, tabY, node);
        LoadNum(tabFont, "font", node);
        LoadNum(tabInc, "inc", node);
        LoadColor(tabColor, node);
        LoadColor(tabSelectedColor, node, "r_s", "g_s", "b_s");
        tabAlign = 0;
        LoadNum(tabAlign, "align", node, false);
    }
    closeButton.Load(root->first_node("close"));
}

const Quest* Journal::Find(const std::string& title) const {
    for (const Quest& quest : quests_) {
        if (quest.title == title) return &quest;
    }
    return nullptr;
}

void Journal::AddEntry(const std::string& title, const std::string& text) {
    for (Quest& quest : quests_) {
        if (quest.title == title) {
            quest.entries.push_back(text);
            return;
        }
    }
    quests_.push_back(Quest{title, {text}});
    Button& tab = tabs.buttons.emplace_back();
    tab.visible = true;
    tab.imgNormal = tabImages[0];
    tab.imgPressed = tabImages[1];
    tab.imgHover = tabImages[2];
    const int32_t n = static_cast<int32_t>(tabs.buttons.size()) - 1;
    tab.x = static_cast<int16_t>(tabX + n * tabInc);
    tab.y = tabY;
    const Texture& pressed = gImageCache.GetImage(tabImages[1]);
    tab.w = static_cast<uint16_t>(pressed.w);
    tab.h = static_cast<uint16_t>(pressed.h);
    const Texture& normal = gImageCache.GetImage(tabImages[0]);
    tab.caption.Set(title, static_cast<int16_t>(tab.x + static_cast<int32_t>(normal.w) / 2),
                    static_cast<int16_t>(tab.y + static_cast<int32_t>(normal.h) / 2), tabColor,
                    tabSelectedColor, tabFont, tabAlign);
    tab.caption.translate = true;  // the quest's title, as the story names it
}

bool Journal::HandleEvent(const SDL_Event& event) {
    const int32_t index = tabs.HandleEvent(event);
    if (index != -1) selected = static_cast<uint16_t>(index);
    return closeButton.HandleEvent(event) == Button::kLeftClick;
}

void Journal::Draw() const {
    gImageCache.GetImage(bg).Draw(bgX, bgY);
    for (size_t i = 0; i < tabs.buttons.size(); ++i) {
        Button tab = tabs.buttons[i];
        // The quest on show keeps its tab pressed, so the player sees which
        // one the entries belong to.
        if (i == selected) tab.pressed = true;
        tab.Draw();
    }
    if (selected < quests_.size()) {
        const std::vector<std::string>& entries = quests_[selected].entries;
        for (size_t k = 0; k < entries.size(); ++k) {
            const Color color = k + 1 == entries.size() ? activeColor : doneColor;
            gTextCache.DrawText(textX,
                                static_cast<int16_t>(textY + static_cast<int32_t>(k) * textInc),
                                color, textFont, 0, Tr(entries[k]));
        }
    }
    closeButton.Draw();
}

void Journal::Clear() {
    quests_.clear();
    tabs.buttons.clear();
    tabs.hoverIndex = -1;
    selected = 0;
}

void Journal::Save(XmlWriter& writer, XmlNode* saveElement) const {
    for (const Quest& quest : quests_) {
        XmlNode* node = writer.Add(saveElement, "quest");
        writer.Attr(node, "title", quest.title);
        for (const std::string& entry : quest.entries) writer.Add(node, "info", entry);
    }
}

void Journal::LoadSave(const XmlNode* saveElement) {
    if (saveElement == nullptr) return;
    for (const XmlNode* quest = saveElement->first_node("quest"); quest != nullptr;
         quest = quest->next_sibling("quest")) {
        const std::string title = Read<std::string>(quest, "title", "", false);
        for (const XmlNode* info = quest->first_node("info"); info != nullptr;
             info = info->next_sibling("info")) {
            AddEntry(title, NodeText(info));
        }
    }
}
