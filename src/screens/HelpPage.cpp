/*
 * Turns one slide element of the help layout into a page of words and key caps, and draws it. Load
 * keeps only binding numbers, key codes and untranslated text; CapLines and Draw look up the key
 * names and translations anew on each call. Draw places the caps and the wrapped text of a row
 * around one shared centre line, with the sizes and positions of the HelpStyle it is given.
 */
#include "screens/HelpPage.h"

#include <cstdlib>

#include "engine/Complaint.h"
#include "engine/KeyBindings.h"
#include "engine/TextCache.h"
#include "engine/Translation.h"
#include "engine/XmlReaders.h"
#include "screens/KeyBindingMenu.h"

namespace {

// The numbers of a space-separated list; one that is not a number, or lies
// outside [0, limit), is reported and left out.
std::vector<int32_t> ReadList(const XmlNode* node, const char* name, long limit) {
    std::vector<int32_t> out;
    const XmlAttr* attr = FindAttr(name, node, false);
    if (attr == nullptr) return out;
    const char* p = attr->value();
    while (*p != '\0') {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        // Nothing was read, so p would stay on this spot for ever: the list ends here and keeps
        // the numbers before it. "3 x 5" gives just 3.
        if (end == p) {
            Complaint(node, "help-list") << "\"" << name << "\" of " << node->name()
                                         << " is not a list of numbers: " << attr->value();
            break;
        }
        // With a limit of 10, "3 12 5" reports 12 and gives 3 and 5. A number too big for a long
        // comes back from strtol as the largest or smallest long, which is left out here as well.
        if (value < 0 || value >= limit) {
            Complaint(node, "help-list") << "\"" << name << "\" of " << node->name() << " names "
                                         << value << ", outside 0 to " << limit - 1;
        } else {
            out.push_back(static_cast<int32_t>(value));
        }
        p = end;
    }
    return out;
}

}  // namespace

std::vector<std::vector<std::string>> HelpPage::Row::CapLines() const {
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (const int b : bindings) {
        // Relies on Load, which lets through only numbers from 0 to KeyBindings::kCount - 1; there
        // is no check here.
        const KeyBinding& binding = gKeyBindings.entries[static_cast<size_t>(b)];
        first.push_back(KeyName(binding.key));
        // An alt of 0 counts as no second key and leaves no gap, so the second line can be shorter
        // than the first.
        if (alternatives && binding.alt != 0) second.push_back(KeyName(binding.alt));
    }
    // One action's two keys fit side by side; several actions' second keys
    // go beneath their first ones, in the same order.
    if (bindings.size() == 1) {
        first.insert(first.end(), second.begin(), second.end());
        second.clear();
    }
    // Fixed keys and words join the first line, after a single action's second key.
    for (const int32_t key : keys) first.push_back(KeyName(key));
    for (const std::string& word : words) first.push_back(Tr(word));
    std::vector<std::vector<std::string>> lines;
    if (!first.empty()) lines.push_back(std::move(first));
    if (!second.empty()) lines.push_back(std::move(second));
    return lines;
}

void HelpPage::Load(const XmlNode* slide) {
    // Cleared before the check, so an invalid slide leaves an empty page and not the words loaded
    // before.
    title.clear();
    lead.clear();
    rows.clear();
    if (!NodeValid(slide)) return;
    if (const XmlNode* node = slide->first_node("title")) LoadStr(title, "text", node);
    if (const XmlNode* node = slide->first_node("lead")) LoadStr(lead, "text", node);
    for (const XmlNode* node = slide->first_node("row"); node != nullptr;
         node = node->next_sibling("row")) {
        Row& row = rows.emplace_back();
        for (const int32_t b : ReadList(node, "keys", KeyBindings::kCount)) {
            row.bindings.push_back(b);
        }
        row.alternatives = Read<bool>(node, "alt", true, false);
        row.keys = ReadList(node, "sdl", SDLK_LAST);
        for (const XmlNode* cap = node->first_node("cap"); cap != nullptr;
             cap = cap->next_sibling("cap")) {
            LoadStr(row.words.emplace_back(), "text", cap);
        }
        LoadStr(row.text, "text", node);
    }
}

void HelpPage::Draw(const HelpStyle& style) const {
    // Translated as drawn, so a change of language shows at once.
    if (!title.empty()) style.title.Draw(Tr(title));
    if (!lead.empty()) style.lead.Draw(Tr(lead));
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const int centre = style.rowY + static_cast<int>(r) * style.rowStep;
        const auto lines = row.CapLines();
        const int count = static_cast<int>(lines.size());
        // Two lines of caps 30 high with a gap of 4 make a block of 64, which starts 32 above the
        // centre.
        int y = centre - (count * style.capHeight + (count - 1) * style.capLineGap) / 2;
        for (const auto& labels : lines) {
            int x = style.rowX;
            for (const std::string& label : labels) {
                x += style.DrawCap(x, y, label) + style.capGap;
            }
            y += style.capHeight + style.capLineGap;
        }
        const auto text = gTextCache.Wrap(style.font, style.textWidth, Tr(row.text));
        // Centred by its own height, so the text stays level with the caps however many lines
        // either side has.
        int top = centre - static_cast<int>(text.size()) * style.lineHeight / 2;
        for (const std::string& line : text) {
            gTextCache.DrawText(style.textX, static_cast<int16_t>(top), style.color, style.font, 0,
                                line);
            top += style.lineHeight;
        }
    }
}
