#pragma once

#include <functional>

#include "game/widgets/MoveSprite.h"

namespace engine {
class EventListenerAcceleration;
struct Acceleration;
}  // namespace engine

/// A MoveSprite that also listens to the accelerometer while enabled: it turns
/// itself to x × 90 degrees while that lies strictly between −90 and 0 and then
/// tells `tiltCallback`, or, when `accelerationCallback` is set, hands it every
/// reading instead. The screens switch the device accelerometer on themselves.
/// The listener is registered from enter-finished to exit-start, like the
/// touch listener.
class AccelSprite : public MoveSprite {
public:
    using AccelCallback = std::function<void(AccelSprite* sender, engine::Acceleration* reading)>;

    /// Tag and z-order of the tilt hint in the current scene.
    static constexpr int kTiltHintTag = 987;
    static constexpr int kTiltHintZOrder = 20;

    static AccelSprite* create(const std::string& path);
    static AccelSprite* createWithNoCache(const std::string& path);
    /// Also shadows EventSprite::createWithTex, which would make a plain EventSprite.
    static AccelSprite* createWithTex(engine::Texture2D* texture);

    ~AccelSprite() override;

    /// Enables or disables the readings and replaces the tilt hint in the
    /// current scene of the scene controller: any child tagged 987 goes, and
    /// enabling puts up a fresh rocking hint. Without a current scene only the
    /// flag changes.
    void setAccelEnable(bool enable);
    bool isAccelEnable() const { return accelEnabled; }
    /// The listener's handler: one reading in g.
    void didAccelerate(engine::Acceleration* reading, engine::Event* event);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    AccelCallback tiltCallback;
    AccelCallback accelerationCallback;

protected:
    engine::EventListenerAcceleration* accelListener = nullptr;
    bool accelEnabled = false;
    /// Open bounds of the turning, in degrees.
    float minAngle = -90.0f;
    float maxAngle = 0.0f;
};
