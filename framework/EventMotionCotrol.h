#pragma once

/// The multi-touch switch of the Java GL view and of the engine's touch dispatch.
class EventMotionCotrol {
public:
    /// Java "com/common/kzview/KZ_glView" "setMultTouch" "(Z)V" (a missing
    /// method is logged and skipped), then the engine's own switch
    /// (EventDispatcher::setMultiTouchEnabled), so that only the first finger
    /// is dispatched while it is off.
    static void setMultTouch(bool enable);
};
