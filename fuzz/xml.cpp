// XML parsing and the value readers: the input as a file and as text in
// memory, then every attribute of every element through every reader.
#include <cstdlib>
#include <vector>

#include "engine/XmlFile.h"
#include "engine/XmlReaders.h"
#include "support/FuzzCase.h"

namespace {

void ReadAttributes(const XmlNode* node) {
    for (const XmlAttr* attr = node->first_attribute(); attr != nullptr;
         attr = attr->next_attribute()) {
        const std::string name(attr->name(), attr->name_size());
        std::string text;
        int16_t i16 = 0;
        uint16_t u16 = 0;
        int32_t i32 = 0;
        if (!LoadStr(text, name.c_str(), node) || !LoadNum(i16, name.c_str(), node) ||
            !LoadNum(u16, name.c_str(), node) || !LoadNum(i32, name.c_str(), node)) {
            // The attribute was just walked over: every reader must find it.
            std::abort();
        }
        // A number read back from its own text is the same number.
        if (StringToNumber<int32_t>(NumberToString(i32)) != i32) std::abort();
        Read<uint32_t>(node, name.c_str(), 0);
        Read<bool>(node, name.c_str(), false);
    }
    Rect rect;
    LoadRect(rect, node);
    int16_t x = 0, y = 0;
    LoadXY(x, y, node);
    Color color{};
    LoadColor(color, node);
    LoadColor(color, node, "r_s", "g_s", "b_s", false);
    NodeText(node);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size);
    XmlFile file(input.Path());
    XmlFile text;
    text.LoadText(input.Text(), input.Path());
    // A file and the same bytes in memory parse alike, up to the first zero
    // byte, where the in-memory text ends for the parser too.
    if (input.Text().find('\0') == std::string::npos && file.Loaded() != text.Loaded()) {
        std::abort();
    }
    if (!file.Loaded()) return 0;
    const XmlNode* first = file.Document().first_node();
    if (first != nullptr) file.Root(first->name());
    file.Root("settings");
    // Depth first over the whole tree without recursion.
    std::vector<const XmlNode*> stack;
    for (const XmlNode* n = first; n != nullptr; n = n->next_sibling()) stack.push_back(n);
    while (!stack.empty()) {
        const XmlNode* node = stack.back();
        stack.pop_back();
        if (node->type() != rapidxml::node_element) continue;
        ReadAttributes(node);
        for (const XmlNode* child = node->first_node(); child != nullptr;
             child = child->next_sibling()) {
            stack.push_back(child);
        }
    }
    return 0;
}
