/*
 * Carries one hand-set switch between the settings XML and a global: a missing element or
 * attribute leaves the value alone, and an "off" value is stored by leaving the element out.
 */
#include "core/DeveloperSettings.h"

#include "engine/XmlReaders.h"
#include "engine/XmlWriter.h"

DeveloperSettings gDeveloperSettings;

void ReadDeveloperSettings(const XmlNode* settings) {
    if (settings == nullptr) return;
    const XmlNode* developer = settings->first_node("developer");
    if (developer == nullptr) return;
    if (const XmlAttr* reload = developer->first_attribute("reload")) {
        gDeveloperSettings.reload = IsTrue(reload->value());
    }
}

void WriteDeveloperSettings(XmlWriter& writer, XmlNode* settings) {
    if (!gDeveloperSettings.reload) return;
    writer.Attr(writer.Add(settings, "developer"), "reload", "true");
}
