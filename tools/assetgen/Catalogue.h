#pragma once

#include "Painter.h"
#include "Picture.h"

#include <string>
#include <vector>

namespace assetgen {

/// One flavour of "plist/flavorPlist.plist": its ingredient order and the colours of its pictures.
struct Flavor {
    std::string name;                  ///< the catalogue key
    std::string title;                 ///< what the pictures' labels say
    std::vector<std::string> showAdd;  ///< the mixing step's sub-steps, in order
    Rgb batter;
    Rgb cake;
    Rgb juice;                         ///< only used when showAdd holds "showJuice"
    std::string juiceName;

    bool hasJuice() const;
    /// Picture paths and formats; formats hold one "%d".
    std::string choosePath() const { return "PNG/Cake choice/flavor/" + name + ".png"; }
    std::string choosePoint() const { return "PNG/Cake choice/flavor/" + name + "_name.png"; }
    std::string dir() const { return "PNG/Cake production/flavor/" + name + "/"; }
    std::string downButter() const { return dir() + "down_butter.png"; }
    std::string onButter() const { return dir() + "on_butter.png"; }
    std::string downFlavor() const { return dir() + "down_%d.png"; }
    std::string onFlavor() const { return dir() + "on_%d.png"; }
    std::string boneParticle() const { return "particle/bone_" + name + ".png"; }
    std::string juicePath() const { return "PNG/Cake production/juice/" + name + ".png"; }
    std::string juiceRotePath() const { return "PNG/Cake production/juice/" + name + "_pour.png"; }
    std::string juiceFallPath() const { return "PNG/Cake production/juice/" + name + "_fall_%d.png"; }
    std::string juiceinBowlPath() const { return "PNG/Cake production/juice/" + name + "_bowl.png"; }
    std::string pourInbowlPath() const { return "PNG/loading/flavor/" + name + "/bowl_%d.png"; }
    std::string pourFallPath() const { return "PNG/loading/flavor/" + name + "/fall_%d.png"; }
    std::string pourInpanPath() const { return "PNG/loading/flavor/" + name + "/cup_%d.png"; }
    std::string bakeEndCake() const { return "PNG/bake/cake/" + name + ".png"; }
    std::string decCake() const { return "PNG/decoration/cake/" + name + ".png"; }
};

/// The nine flavours in catalogue order (their numbers are their positions).
const std::vector<Flavor>& flavors();

/// One category of "plist/decoration.plist" and how its items look.
struct Category {
    std::string key;
    int startIndex = 0;
    int endIndex = 0;
    std::string iconPath;    ///< format with one "%d"
    std::string decPath;     ///< format with one "%d"
    int zorder = 0;
    std::string position;    ///< "x,y"
    std::string title;       ///< label of the category icon
    Art art = Art::Candy;    ///< how the items are drawn
    int decSize = 200;       ///< item picture edge (square), unless the art sets its own size
    std::vector<std::string> names;  ///< item labels, cycled

    std::string categoryIcon() const { return "trellisUi/studio_ui/decoration/" + key + ".png"; }
    std::string categoryIconH() const { return "trellisUi/studio_ui/decoration/" + key + "_h.png"; }
};

/// The nine categories in catalogue order.
const std::vector<Category>& categories();

/// Fills a one-"%d" format.
std::string formatPath(const std::string& format, int n);

/// The two catalogues as XML property lists.
std::string flavorPlist();
std::string decorationPlist();

}  // namespace assetgen
