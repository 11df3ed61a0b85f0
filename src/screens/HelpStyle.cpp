/*
 * Reads the measurements that all help pages share and draws key caps from three images.
 * HelpPage::Draw takes its row positions from here and calls DrawCap for each label, moving on by
 * the width it returns. CapWidth alone decides that width, so what is measured and what is
 * returned agree.
 */
#include "screens/HelpStyle.h"

#include <algorithm>

#include "engine/ImageCache.h"
#include "engine/TextCache.h"
#include "engine/Texture.h"
#include "engine/XmlReaders.h"

void HelpStyle::Load(const XmlNode* help,
                     std::vector<std::pair<std::string, std::string>>& pictures) {
    // An invalid node changes nothing, neither the style nor the picture list.
    if (!NodeValid(help)) return;
    // Every part is optional: a help whose pictures still carry their words
    // shows them alone.
    if (const XmlNode* node = help->first_node("title")) title.Load(node);
    if (const XmlNode* node = help->first_node("lead")) lead.Load(node);
    if (const XmlNode* rows = help->first_node("rows")) {
        LoadXY(rowX, rowY, rows);
        LoadNum(rowStep, "step", rows);
        LoadNum(textX, "text_x", rows);
        LoadNum(textWidth, "width", rows);
        LoadNum(lineHeight, "line", rows);
        LoadNum(font, "font", rows);
        LoadColor(color, rows);
    }
    if (const XmlNode* cap = help->first_node("cap")) {
        static constexpr const char* kImages[] = {"img_l", "img_m", "img_r"};
        static constexpr const char* kPaths[] = {"path_l", "path_m", "path_r"};
        for (size_t i = 0; i < capImages.size(); ++i) {
            LoadStr(capImages[i], kImages[i], cap);
            std::string path;
            // The path is optional: a cap image without one keeps its name but adds nothing to the
            // list, so its picture has to reach the image cache some other way.
            if (LoadStr(path, kPaths[i], cap, false)) pictures.emplace_back(capImages[i], path);
        }
        LoadNum(capFont, "font", cap);
        LoadColor(capColor, cap);
        LoadNum(capHeight, "h", cap);
        LoadNum(faceHeight, "face", cap);
        LoadNum(capPad, "pad", cap);
        LoadNum(capMin, "min", cap);
        LoadNum(capGap, "gap", cap);
        LoadNum(capLineGap, "line_gap", cap);
    }
    if (const XmlNode* foot = help->first_node("footer")) {
        footer.Load(foot);
        LoadStr(footerText, "text", foot);
    }
}

int HelpStyle::CapWidth(const std::string& label) const {
    // The padding counts once for each side. With capPad 8 and capMin 48, a label 40 wide gives
    // 56, while one 10 wide gives 26 and is raised to 48.
    return std::max<int>(capMin, gTextCache.TextWidth(capFont, label) + 2 * capPad);
}

int HelpStyle::DrawCap(int x, int y, const std::string& label) const {
    const Texture& left = gImageCache.GetImage(capImages[0]);
    const Texture& middle = gImageCache.GetImage(capImages[1]);
    const Texture& right = gImageCache.GetImage(capImages[2]);
    const int w = CapWidth(label);
    // The middle fills what the two ends leave: a cap 56 wide with ends of 10 stretches it to 36.
    // Held at zero so that wide ends on a narrow cap do not give the quad a negative width.
    const float inner = std::max(0.0f, static_cast<float>(w) - left.w - right.w);
    left.Draw(static_cast<float>(x), static_cast<float>(y));
    DrawQuad(middle.id, nullptr, static_cast<float>(x) + left.w, static_cast<float>(y), inner,
             middle.h);
    right.Draw(static_cast<float>(x) + left.w + inner, static_cast<float>(y));
    gTextCache.DrawText(static_cast<int16_t>(x + w / 2), static_cast<int16_t>(y + faceHeight / 2),
                        capColor, capFont, 1, label);
    return w;
}
