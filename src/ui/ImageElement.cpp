/*
 * Reads an image name and a position from a layout node and fetches the image at each draw.
 */
#include "ui/ImageElement.h"

#include "engine/ImageCache.h"
#include "engine/XmlReaders.h"

void ImageElement::Load(const XmlNode* node) {
    if (!NodeValid(node)) return;
    LoadStr(img, "img", node);
    LoadNum(x, "x", node);
    LoadNum(y, "y", node);
}

void ImageElement::Draw() const { gImageCache.GetImage(img).Draw(x, y); }
