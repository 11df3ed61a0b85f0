/*
 * Draws one stat as a caption and a value, with a separate pass for the previewed number, whose
 * colour comes from comparing it with the present value. Positions, fonts and colours come from
 * the layout.
 */
#include "screens/StatDisplay.h"

#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"

void StatDisplay::Load(const XmlNode* element) {
    if (!NodeValid(element)) return;
    const XmlNode* info = element->first_node("info");
    captionStyle.Load(info);
    // The style copes with a missing element itself, but the caption is read only when there is
    // one, and otherwise keeps its text.
    if (info != nullptr) LoadStr(caption, "text", info);
    valueStyle.Load(element->first_node("value"));
    const XmlNode* preview = element->first_node("preview");
    previewStyle.Load(preview);
    if (preview != nullptr) {
        LoadColor(better, preview, "r_inc", "g_inc", "b_inc");
        LoadColor(worse, preview, "r_dec", "g_dec", "b_dec");
    }
}

void StatDisplay::Draw(const std::string& valueText) const {
    captionStyle.Draw(Tr(caption));
    valueStyle.Draw(valueText);
}

void StatDisplay::DrawPreview(int32_t value, int32_t previewed) const {
    // A higher number counts as better: 10 against a previewed 12 takes the better colour, 10
    // against 8 the worse, and 10 against 10 keeps the style's own.
    Color color = previewStyle.color;
    if (value < previewed) color = better;
    if (value > previewed) color = worse;
    const std::string text = std::to_string(previewed);
    // Four passes over the same place thicken the anti-aliased edges, so
    // the small figures read as bold against the panel.
    for (int pass = 0; pass < 4; ++pass) {
        gTextCache.DrawText(previewStyle.x, previewStyle.y, color, previewStyle.font, 0, text);
    }
}
