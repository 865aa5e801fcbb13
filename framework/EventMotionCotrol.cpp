/*
 * Sets the multi-touch state first in the Java GL view, then in the engine's event dispatcher.
 */
#include "framework/EventMotionCotrol.h"

#include "android/JavaClassNames.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "framework/detail/JavaCalls.h"

void EventMotionCotrol::setMultTouch(bool enable) {
    framework_detail::callJavaVoidWithBool("EventMotionCotrol", android::java::kGlViewClass, "setMultTouch", enable);
    // Without a live director only the Java side is switched.
    if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
        director->getEventDispatcher()->setMultiTouchEnabled(enable);
    }
}
