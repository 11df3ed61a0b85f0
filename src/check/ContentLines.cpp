/*
 * Answers questions about where something stands in an XML file by walking its parsed tree. The
 * lookups go through File, which parses a path at first use and keeps the result, and through
 * Walk, which hands elements to a predicate in document order. Find, Nth, Naming and RootOf return
 * nothing when there is no match or no loaded file, while Root and FindOr fall back to a place
 * that can still be reported.
 */
#include "check/ContentLines.h"

#include <functional>

#include "engine/Diagnostics.h"

namespace {

// Depth first, in document order; stops at the first element `wanted`.
const XmlNode* Walk(const XmlNode* node, const std::function<bool(const XmlNode*)>& wanted) {
    // Only the children of `node` are tested, not `node` itself, so callers pass the document node
    // and the root element is the first one offered. An element is tested before its descendants.
    // A predicate that returns false throughout makes this a visit to the whole tree.
    for (const XmlNode* child = node->first_node(); child != nullptr;
         child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element) continue;
        if (wanted(child)) return child;
        if (const XmlNode* found = Walk(child, wanted)) return found;
    }
    return nullptr;
}

bool Named(const XmlNode* node, const std::string& name) {
    // The explicit size is used because rapidxml strings need not end in a zero byte.
    return name.empty() || std::string(node->name(), node->name_size()) == name;
}

XmlPlace PlaceOf(const XmlNode* node) { return XmlFile::PlaceOf(node); }

}  // namespace

XmlFile* ContentLines::File(const std::string& path) {
    auto found = files_.find(path);
    // A file that fails to load is stored too, so later calls return null without trying again.
    // The map owns the files, and a returned pointer stays good as long as this object lives.
    if (found == files_.end()) {
        Diagnostics::Quiet quiet;
        auto file = std::make_unique<XmlFile>(path);
        found = files_.emplace(path, std::move(file)).first;
    }
    return found->second->Loaded() ? found->second.get() : nullptr;
}

XmlPlace ContentLines::Root(const std::string& path, const std::string& element) {
    if (XmlFile* file = File(path)) {
        const XmlNode* root =
            Walk(file->Document().document(), [](const XmlNode*) { return true; });
        if (root != nullptr) return PlaceOf(root);
    }
    return XmlPlace{path, 1, element};
}

std::optional<XmlPlace> ContentLines::Find(const std::string& path, const std::string& element,
                                           const std::string& attribute, const std::string& value) {
    XmlFile* file = File(path);
    if (file == nullptr) return std::nullopt;
    const XmlNode* found = Walk(file->Document().document(), [&](const XmlNode* node) {
        if (!Named(node, element)) return false;
        if (attribute.empty()) {
            return std::string(node->value(), node->value_size()) == value;
        }
        const XmlAttr* attr = node->first_attribute(attribute.c_str());
        // An absent attribute is not the same as an empty one: looking for an empty value matches
        // only elements that do carry the attribute.
        return attr != nullptr && std::string(attr->value(), attr->value_size()) == value;
    });
    if (found == nullptr) return std::nullopt;
    return PlaceOf(found);
}

std::optional<XmlPlace> ContentLines::Nth(const std::string& path, const std::string& element,
                                          size_t index) {
    XmlFile* file = File(path);
    if (file == nullptr) return std::nullopt;
    size_t seen = 0;
    const XmlNode* found = Walk(file->Document().document(), [&](const XmlNode* node) {
        // The counter moves only on elements of the right name, because && skips it for the
        // others. For index 2 it compares 0, 1 and 2, and so stops at the third such element.
        return Named(node, element) && seen++ == index;
    });
    if (found == nullptr) return std::nullopt;
    return PlaceOf(found);
}

std::optional<XmlPlace> ContentLines::Naming(const std::string& path, const std::string& value) {
    XmlFile* file = File(path);
    if (file == nullptr) return std::nullopt;
    const XmlNode* found = Walk(file->Document().document(), [&](const XmlNode* node) {
        // Attributes are tried before the element's own text, and an element before those inside
        // it, so the outermost mention along a branch wins.
        for (const XmlAttr* attr = node->first_attribute(); attr != nullptr;
             attr = attr->next_attribute()) {
            if (std::string(attr->value(), attr->value_size()) == value) return true;
        }
        return std::string(node->value(), node->value_size()) == value;
    });
    if (found == nullptr) return std::nullopt;
    return PlaceOf(found);
}

std::optional<XmlPlace> ContentLines::RootOf(const std::string& path) {
    XmlFile* file = File(path);
    if (file == nullptr) return std::nullopt;
    const XmlNode* root = Walk(file->Document().document(), [](const XmlNode*) { return true; });
    if (root == nullptr) return std::nullopt;
    return PlaceOf(root);
}

XmlPlace ContentLines::FindOr(const std::string& path, const std::string& element,
                              const std::string& attribute, const std::string& value) {
    return Find(path, element, attribute, value).value_or(Root(path));
}

std::vector<FoundElement> ContentLines::All(const std::string& path, const std::string& element) {
    std::vector<FoundElement> found;
    XmlFile* file = File(path);
    if (file == nullptr) return found;
    // The walk is used only to visit: the predicate returns false even for a match, so it collects
    // every one and the result of Walk is of no use.
    Walk(file->Document().document(), [&](const XmlNode* node) {
        if (!Named(node, element)) return false;
        FoundElement& entry = found.emplace_back();
        entry.place = PlaceOf(node);
        // The parent of the root element is the document node, which has no name, and that leaves
        // `parent` empty for the root.
        if (const XmlNode* parent = node->parent(); parent != nullptr) {
            entry.parent.assign(parent->name(), parent->name_size());
        }
        for (const XmlAttr* attr = node->first_attribute(); attr != nullptr;
             attr = attr->next_attribute()) {
            entry.attributes[std::string(attr->name(), attr->name_size())] =
                std::string(attr->value(), attr->value_size());
        }
        entry.text.assign(node->value(), node->value_size());
        return false;
    });
    return found;
}
