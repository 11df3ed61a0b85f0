/*
 * Shows the reply being put together as a posture picture and a line of text. Whoever handles the
 * choices sets the indices of content, tone and body. The posture follows its index at the next
 * Draw, but the line is stored text, so Rebuild has to be called after a change of content or
 * tone. Clear resets the choices and the line together and keeps what was loaded.
 */
#include "story/Wordsmith.h"

#include "core/ReadingSettings.h"
#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"

namespace {

void LoadSentences(SentenceList& list, const XmlNode* node) {
    list.texts.clear();
    if (!NodeValid(node)) return;
    for (const XmlNode* s = node->first_node("sentence"); s != nullptr;
         s = s->next_sibling("sentence")) {
        std::string text;
        LoadStr(text, "text", s);
        // An entry is added even if its text could not be read, so the positions in the list keep
        // matching the option numbers.
        list.texts.push_back(text);
    }
}

}  // namespace

const std::string& SentenceList::Chosen() const {
    static const std::string kEmpty;
    // The bounds check covers kNone as well as an option without a sentence. The empty string is
    // static because a reference to it is returned.
    return index < texts.size() ? texts[index] : kEmpty;
}

void Wordsmith::Load(const std::string& path) {
    // Emptied before the file is opened, so a failed load leaves no sentences from an earlier
    // file; pictures and positions keep their old values in that case.
    content.texts.clear();
    tone.texts.clear();
    XmlFile file;
    if (!file.Load(path)) return;
    const XmlNode* root = file.Root("wordsmith");
    if (root == nullptr) return;
    if (const XmlNode* node = RequireChild(root, "bg")) {
        LoadStr(bg, "img", node);
        LoadXY(bgX, bgY, node);
    }
    if (const XmlNode* node = RequireChild(root, "text")) {
        LoadXY(textX, textY, node);
        LoadNum(textFont, "font", node);
        LoadColor(textColor, node);
    }
    if (const XmlNode* node = RequireChild(root, "body")) {
        LoadStr(bodyImage, "img", node);
        LoadXY(bodyX, bodyY, node);
        clips.clear();
        for (const XmlNode* clip = node->first_node("clip"); clip != nullptr;
             clip = clip->next_sibling("clip")) {
            LoadRect(clips.emplace_back(), clip);
        }
    }
    LoadSentences(content, root->first_node("content"));
    LoadSentences(tone, root->first_node("tone"));
}

// Nothing is put between the two parts, so a space between them has to come from the texts
// themselves.
void Wordsmith::Rebuild() { sentence = Tr(content.Chosen()) + Tr(tone.Chosen()); }

void Wordsmith::Clear() {
    sentence.clear();
    content.index = SentenceList::kNone;
    tone.index = SentenceList::kNone;
    bodyIndex = 0;
}

void Wordsmith::Draw() const {
    gImageCache.GetImage(bg).Draw(bgX, bgY);
    // A posture without a clip is left out, and the rest is still drawn.
    if (bodyIndex < clips.size()) {
        gImageCache.GetImage(bodyImage).Draw(bodyX, bodyY, &clips[bodyIndex]);
    }
    // One line across its panel, which it must not leave.
    const int32_t room = bgX + gImageCache.GetImage(bg).w - textX - (textX - bgX) / 4;
    // The room ends a quarter of the left margin before the panel's right edge. With the panel at
    // 100 and 600 wide and the text at 140, it is 100 + 600 - 140 - 10 = 550.
    gTextCache.DrawText(textX, textY, textColor, FittingFont(textFont, sentence, room), 0,
                        sentence);
}
