#pragma once

#include <string>

/// The keys of a flavour's dictionary in the flavour catalogue. Screens pass
/// these to Flavor, never literals. The format-valued ones ("...Path" with a
/// number, "down_flavor", "on_flavor") come back unformatted: the reading
/// screen fills them with PathFormat::fill.
class Flavor_key {
public:
    /// Array of strings: the mixing step's ingredient sub-steps, in order.
    static const std::string addStep;
    static const std::string juicePath;
    static const std::string juiceRotePath;
    /// Format, juice stream frames 1 to 3.
    static const std::string juiceFallPath;
    static const std::string juiceinBowlPath;
    static const std::string down_butter;
    static const std::string on_butter;
    /// Format, stirring stages 1 to 3.
    static const std::string down_flavor;
    /// Format, stirring stages 1 to 3.
    static const std::string on_flavor;
    static const std::string boneParticle;
    /// Format, 1 to 6.
    static const std::string pourInbowlPath;
    /// Format, frames 1 to 4.
    static const std::string pourFallPath;
    /// Format, 1 the first layer, 2 the full cup.
    static const std::string pourInpanPath;
    static const std::string bakeEndCake;
    static const std::string decCake;
};
