#pragma once

#include <string>

namespace testing_support {

/// One category of a decoration catalogue, as plist XML. Empty fields are left out.
inline std::string decorationCategory(const std::string& key, const std::string& start, const std::string& end,
                                      const std::string& iconPath, const std::string& decPath,
                                      const std::string& extra = "") {
    std::string body = "<key>" + key + "</key>\n<dict>\n";
    if (!start.empty()) body += "<key>startIndex</key>" + start + "\n";
    if (!end.empty()) body += "<key>endIndex</key>" + end + "\n";
    if (!iconPath.empty()) body += "<key>iconPath</key><string>" + iconPath + "</string>\n";
    if (!decPath.empty()) body += "<key>decPath</key><string>" + decPath + "</string>\n";
    return body + extra + "</dict>\n";
}

inline std::string integer(int n) { return "<integer>" + std::to_string(n) + "</integer>"; }

/// A decoration catalogue with sound and broken categories:
/// - candy 1..12 with both icons, z order 10 and position "320,607";
/// - fruit one item (5..5), sprinkle an empty range (4..3);
/// - topper with a "%s" icon format and a two-number picture format;
/// - topping without endIndex or decPath, and a text z order;
/// - backgrounds 1..3; "flavor" a string, not a dictionary;
/// - cream 1..6; paper cups 0..5 with the shipped cup pictures, z order 7;
/// - outside the nine: "extra" 1..2, "huge" 0..INT_MAX, "edge" INT_MAX..INT_MAX,
///   "wordy" with a numeric text start and a non-numeric end.
inline std::string decorationFixture() {
    const std::string icons = "<key>categoryIcon</key><string>cat/candy.png</string>\n"
                              "<key>categoryIcon_h</key><string>cat/candy_h.png</string>\n"
                              "<key>zorder</key><integer>10</integer>\n"
                              "<key>position</key><string>320,607</string>\n";
    std::string body;
    body += decorationCategory("dec_icon_candy", integer(1), integer(12), "icon/candy_%d.png", "dec/candy_%d.png", icons);
    body += decorationCategory("dec_icon_friut", integer(5), integer(5), "icon/fruit_%d.png", "dec/fruit_%d.png");
    body += decorationCategory("dec_icon_sprinkle", integer(4), integer(3), "icon/sprinkle_%d.png",
                               "dec/sprinkle_%d.png");
    body += decorationCategory("dec_icon_material", integer(1), integer(2), "icon/%s.png", "dec/%d_%d.png");
    body += decorationCategory("dec_icon_h-decorate", integer(1), "", "icon/topping_%d.png", "",
                               "<key>zorder</key><string>front</string>\n");
    body += decorationCategory("CheckBox_8", integer(1), integer(3), "icon/bg_%d.png", "dec/bg_%d.jpg");
    body += "<key>flavor</key><string>not a category</string>\n";
    body += decorationCategory("cream", integer(1), integer(6), "icon/cream_%d.png", "dec/cream_%d.png");
    body += decorationCategory("cupcakePan", integer(0), integer(5), "icon/cup_%d.png",
                               "PNG/loading/Paper cups/paper-cups_%d.png",
                               "<key>zorder</key><integer>7</integer>\n"
                               "<key>position</key><string>100.5,-20,9</string>\n");
    body += decorationCategory("extra", integer(1), integer(2), "icon/extra_%d.png", "dec/extra_%d.png");
    body += decorationCategory("huge", integer(0), integer(2147483647), "icon/huge_%d.png", "dec/huge_%d.png");
    body += decorationCategory("edge", integer(2147483647), integer(2147483647), "icon/edge_%d.png",
                               "dec/edge_%d.png");
    body += decorationCategory("wordy", "<string>2</string>", "<string>many</string>", "icon/w_%d.png",
                               "dec/w_%d.png");
    return body;
}

}  // namespace testing_support
