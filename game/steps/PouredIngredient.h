#pragma once

#include <string>

#include "engine/math/Vec2.h"

/// One tilt-poured ingredient of the mixing screen: a container dragged onto
/// the bowl, then tilted to the left past 44 degrees. Points are design points
/// with the screen's vertical offset already applied.
struct PouredIngredient {
    std::string container;
    /// Loaded outside the texture cache (the flavour's own juice).
    bool containerNoCache = false;
    int z = 0;
    bool fromLeft = false;
    engine::Vec2 rest;
    /// Where the container moves in 0.3 s after the drop.
    engine::Vec2 spot;
    /// Reordered behind the bowl (z 4) once there; otherwise it keeps its drag z-order.
    bool behindBowl = true;
    /// The container's picture while pouring; empty: it keeps its own, turned to `pourRotation`.
    std::string pourPicture;
    float pourRotation = 0.0f;
    /// Where the container stands while pouring (with a pouring picture).
    engine::Vec2 pourPoint;
    /// A format with one integer: stream frames 1 to 3.
    std::string streamFormat;
    engine::Vec2 streamPoint;
    std::string inBowl;
    int inBowlZ = 1;
    /// The flour rises 30 into place; the others fade in.
    bool rises = false;
    std::string sound;
    /// End particles 0.3 s into the pour and at its end.
    bool particles = false;

    /// The rotation below which (strictly) the container pours.
    static constexpr float kPourAngle = -44.0f;

    /// "showFlour", "showWater", "showVanilla" or "showJuice" (whose pictures
    /// come from the chosen flavour); false for any other name.
    static bool named(const std::string& name, PouredIngredient& out);
};
