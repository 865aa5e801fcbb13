#pragma once

/// The stirring tool chosen on the mixing screen, read by the pouring step.
class BlendToolData {
public:
    /// 0 the hand impeller, 1 the electric blender.
    static int toolIndex;

    /// toolIndex = 0.
    static void clear();
};
