#pragma once

#include <string>

// A conversation layout for tests: tabs along the top at x 0, 100, 200; each part's three options
// in a column under its tab, 50 apart from y 100; submit at (500, 500), help at (600, 0).
// `extra` goes inside the root, after everything else.
inline std::string ConversationLayout(int tabCount = 3, const std::string& extra = "") {
    std::string tabs;
    for (int i = 0; i < tabCount; ++i) {
        tabs += "<button x=\"" + std::to_string(100 * i) +
                "\" y=\"0\" img_b=\"tab_b\" img_s=\"tab_s\" img_h=\"tab_h\"/>";
    }
    std::string xml =
        "<conversation bg=\"talk_bg\" help_overlay=\"overlay\"><top>" + tabs + "</top>";
    const char* parts[] = {"body", "opinion", "tone"};
    for (int p = 0; p < 3; ++p) {
        xml += std::string("<") + parts[p] + " keyboard=\"true\">";
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::string(parts[p]) + std::to_string(i);
            xml += "<button x=\"" + std::to_string(100 * p) + "\" y=\"" +
                   std::to_string(100 + 50 * i) + "\" img_b=\"" + name + "_b\" img_s=\"" + name +
                   "_s\" img_h=\"" + name + "_h\" w=\"90\" h=\"40\"/>";
        }
        xml += std::string("</") + parts[p] + ">";
    }
    return xml +
           "<submit x=\"500\" y=\"500\" img_b=\"send_b\" img_s=\"send_s\" img_h=\"send_h\" "
           "w=\"90\" h=\"40\"/><help x=\"600\" y=\"0\" img_b=\"q_b\" img_s=\"q_s\" img_h=\"q_h\" "
           "w=\"40\" h=\"40\"/>"
           "<value r_body=\"7\" r_tone=\"7\" r_opinion=\"7\" l_body=\"4\" l_tone=\"4\"/>"
           "<context><dialog line_width=\"300\" line_height=\"20\" font=\"0\" bg=\"ctx\" "
           "r=\"0\" g=\"0\" b=\"0\"><pos x=\"300\" y=\"300\"/><offset x=\"0\" y=\"0\"/>"
           "</dialog></context>"
           "<threshold><neg val=\"5\"/><pos val=\"0\"/><pos val=\"5\"/></threshold>" +
           extra + "</conversation>";
}

// Click heights for options 0 to 2, each 20 below the option's top edge and so halfway down its 40
// pixels.
inline constexpr int kOptionY[] = {120, 170, 220};
