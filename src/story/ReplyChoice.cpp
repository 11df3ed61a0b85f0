/*
 * Reads the three picks, passing each current value as its own default.
 */
#include "story/ReplyChoice.h"

#include "engine/XmlReaders.h"

void ReplyChoice::Load(const XmlNode* node) {
    body = Read<int32_t>(node, "body", body);
    opinion = Read<int32_t>(node, "opinion", opinion);
    tone = Read<int32_t>(node, "tone", tone);
}
