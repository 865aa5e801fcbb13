/*
 * Plays one movement at a time on an armature's bones, optionally blending from the current pose
 * first. Starting a movement looks up a timeline per bone; each update then moves the play head,
 * applies the display keys it passed, samples the poses and finally sends events. Events come last
 * because a callback may start another movement or destroy the armature. The serial number,
 * changed by every start and stop, tells the sender whether its movement is still the current one.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Slack in frames that absorbs the rounding of summed frame steps, so that a
// 48-frame movement at 24 fps ends on the 120th step of 1/60 s, not the 121st.
constexpr double kFrameEpsilon = 1e-4;

// All curves keep 0 and 1 fixed. At t = 0.25, EASE_IN gives 0.0625, EASE_OUT 0.4375 and
// EASE_IN_OUT 0.15625.
float ease(TweenEasing easing, float t) {
    switch (easing) {
        case TweenEasing::EASE_IN: return t * t;
        case TweenEasing::EASE_OUT: return 1.0f - (1.0f - t) * (1.0f - t);
        case TweenEasing::EASE_IN_OUT: return t * t * (3.0f - 2.0f * t);
        case TweenEasing::LINEAR: break;
    }
    return t;
}

BoneTween tweenOf(const FrameData& f) {
    BoneTween t;
    t.offset = Vec2{f.x, f.y};
    t.rotation = f.rotation;
    t.scaleX = f.scaleX;
    t.scaleY = f.scaleY;
    t.opacity = f.opacity;
    return t;
}

// Holds the first key before its frame and the last key after its own. A bone without keys gets a
// default BoneTween, so it does not keep its pose from the previous movement.
BoneTween sample(const MovementBoneData* timeline, double t, TweenEasing easing) {
    if (!timeline || timeline->frames.empty()) return BoneTween{};
    const std::vector<FrameData>& frames = timeline->frames;
    if (t <= frames.front().frame) return tweenOf(frames.front());
    if (t >= frames.back().frame) return tweenOf(frames.back());
    size_t b = 1;
    while (b < frames.size() && frames[b].frame < t) ++b;
    const FrameData& fa = frames[b - 1];
    const FrameData& fb = frames[b];
    // The early returns and the search leave fa.frame < t <= fb.frame, so the divisor is positive.
    // With keys at 10 and 30, t = 15 gives u = 0.25, which EASE_IN turns into 0.0625.
    const float u = static_cast<float>((t - fa.frame) / double(fb.frame - fa.frame));
    return BoneTween::lerp(tweenOf(fa), tweenOf(fb), ease(easing, u));
}

}  // namespace

ArmatureAnimation* ArmatureAnimation::create(Armature* armature, std::shared_ptr<const AnimationData> data) {
    return createInit<ArmatureAnimation>(armature, std::move(data));
}

bool ArmatureAnimation::init(Armature* a, std::shared_ptr<const AnimationData> d) {
    armature = a;
    data = std::move(d);
    return armature != nullptr;
}

// Null data is accepted: the rate falls back to 24, there are no movements, and play only logs.
float ArmatureAnimation::getFrameRate() const { return data ? data->frameRate : 24.0f; }

size_t ArmatureAnimation::getMovementCount() const { return data ? data->movements.size() : 0; }

std::vector<std::string> ArmatureAnimation::getMovementNames() const {
    std::vector<std::string> names;
    if (data) {
        for (const MovementData& m : data->movements) names.push_back(m.name);
    }
    return names;
}

void ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
    if (data) {
        for (const MovementData& m : data->movements) {
            if (m.name == name) {
                startMovement(&m, durationTo, loop);
                return;
            }
        }
    }
    log("armature: \"%s\" has no movement \"%s\"", armature->getArmatureName().c_str(), name.c_str());
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (index < 0 || static_cast<size_t>(index) >= getMovementCount()) {
        log("armature: \"%s\" has no movement number %d", armature->getArmatureName().c_str(), index);
        return;
    }
    startMovement(&data->movements[static_cast<size_t>(index)], durationTo, loop);
}

void ArmatureAnimation::startMovement(const MovementData* m, int durationTo, int loop) {
    ++serial;
    movement = m;
    currentID = m->name;
    looping = loop < 0 ? m->loop : loop > 0;
    playing = true;
    paused = false;
    head = 0.0;
    timelines.clear();
    // One entry per bone, nulls included, keeps the indices in step with the armature's bone list.
    // The pointers lead into `data`, which this object holds.
    for (Bone* bone : armature->getBones()) timelines.push_back(m->findBone(bone->getBoneName()));

    const int d = durationTo < 0 ? m->durationTo : durationTo;
    if (d > 0) {
        blending = true;
        blend.frames = static_cast<float>(d);
        blend.elapsed = 0.0f;
        blend.from.clear();
        // The current pose is captured as the start of the blend. Neither pose nor displays change
        // here; the frame-0 display keys wait until the blend is over.
        for (Bone* bone : armature->getBones()) blend.from.push_back(bone->getTween());
    } else {
        blending = false;
        applyDisplayKeys(0.0, 0.0, true);
        applyFrame(0.0);
    }
    // Must stay last, since the callback may destroy the armature and this object with it.
    emit(MovementEventType::START);
}

void ArmatureAnimation::stop() {
    // Makes an emit in progress return false, so a stop from inside a callback also cancels the
    // remaining loop events.
    ++serial;
    playing = false;
    paused = false;
    blending = false;
    movement = nullptr;
    currentID.clear();
}

void ArmatureAnimation::pause() {
    if (playing) paused = true;
}

void ArmatureAnimation::resume() { paused = false; }

void ArmatureAnimation::applyFrame(double t) {
    const std::vector<Bone*>& bones = armature->getBones();
    for (size_t i = 0; i < bones.size() && i < timelines.size(); ++i) {
        bones[i]->setTween(sample(timelines[i], t, movement->easing));
    }
}

// Moves from the captured pose towards frame 0 of the new movement: 2 frames into a 5-frame blend,
// u is 0.4.
void ArmatureAnimation::applyBlend() {
    const std::vector<Bone*>& bones = armature->getBones();
    const float u = blend.frames > 0.0f ? blend.elapsed / blend.frames : 1.0f;
    for (size_t i = 0; i < bones.size() && i < timelines.size() && i < blend.from.size(); ++i) {
        bones[i]->setTween(BoneTween::lerp(blend.from[i], sample(timelines[i], 0.0, movement->easing), u));
    }
}

void ArmatureAnimation::applyDisplayKeys(double from, double to, bool inclusive) {
    const std::vector<Bone*>& bones = armature->getBones();
    for (size_t i = 0; i < bones.size() && i < timelines.size(); ++i) {
        if (!timelines[i]) continue;
        for (const FrameData& key : timelines[i]->frames) {
            if (key.displayIndex == FrameData::kNoDisplayChange) continue;
            // Both limits of the exclusive case shift by the same slack, so successive steps
            // neither skip nor repeat a key. If a step ends at 9.99995, the key at frame 10 is
            // applied then, and the next step from 9.99995 excludes it.
            const bool after = inclusive ? key.frame >= from - kFrameEpsilon : key.frame > from + kFrameEpsilon;
            if (after && key.frame <= to + kFrameEpsilon) bones[i]->changeDisplayWithIndex(key.displayIndex, false);
        }
    }
}

void ArmatureAnimation::update(float dt) {
    // A zero or negative speed scale holds the pose; it does not play backwards.
    if (!playing || paused || !movement || dt <= 0.0f || speedScale <= 0.0f) return;
    double frames = double(dt) * getFrameRate() * speedScale;
    if (blending) {
        blend.elapsed += static_cast<float>(frames);
        if (blend.elapsed < blend.frames - kFrameEpsilon) {
            applyBlend();
            return;
        }
        // Time beyond the blend is carried into the movement: reaching 5.2 in a 5-frame blend
        // leaves 0.2 frames to play in this same update.
        frames = std::max(0.0, double(blend.elapsed) - blend.frames);
        blending = false;
        head = 0.0;
        // The passes below exclude their starting frame, so keys on frame 0 have to be applied
        // here.
        applyDisplayKeys(0.0, 0.0, true);
    }
    const double duration = movement->duration;
    double to = head + frames;
    if (to < duration - kFrameEpsilon) {
        applyDisplayKeys(head, to, false);
        head = to;
        applyFrame(head);
        return;
    }
    if (!looping) {
        applyDisplayKeys(head, duration, false);
        head = duration;
        applyFrame(head);
        // Cleared before the event, so that a play call made by the callback is not overwritten.
        // The movement's name stays readable after the end.
        playing = false;
        emit(MovementEventType::COMPLETE);
        return;
    }
    applyDisplayKeys(head, duration, false);
    // With duration 10, head 9 and a step of 25 frames, `to` goes from 34 to 24, 14 and then 4.
    // That makes three wraps, and the head ends at 4.
    to = std::max(0.0, to - duration);
    int wraps = 1;
    // A huge step (a stalled frame) wraps many times; each wrap still reports.
    while (to >= duration - kFrameEpsilon) {
        applyDisplayKeys(0.0, duration, true);
        to = std::max(0.0, to - duration);
        ++wraps;
    }
    applyDisplayKeys(0.0, to, true);
    head = to;
    applyFrame(head);
    // Sent once the final pose is set. When emit returns false, this object may be gone or playing
    // something else, so nothing more may be touched.
    for (int i = 0; i < wraps; ++i) {
        if (!emit(MovementEventType::LOOP_COMPLETE)) return;
    }
}

bool ArmatureAnimation::emit(MovementEventType type) {
    Armature* a = armature;
    const unsigned before = serial;
    // The callback may replace itself, play another movement or remove the
    // armature: it runs as a copy while the armature is held.
    MovementEventCallback callback = eventCallback;
    if (!callback) return true;
    // Copied because a play or stop in the callback changes currentID while the callback still
    // refers to the name.
    const std::string id = currentID;
    a->retain();
    callback(a, type, id);
    // A count of 1 means only the reference taken above is left. The serial is read before the
    // release, which in that case destroys the armature and may take this object along.
    const bool alive = a->getReferenceCount() > 1;
    const bool unchanged = alive && serial == before;
    a->release();
    return unchanged;
}

}  // namespace engine
