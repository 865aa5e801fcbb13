/*
 * Runs a callback whenever the screen has gone untouched for a set time. The listener counts
 * fingers: a finger going down stops the repeating timer, and the last one to lift starts it
 * again. Prompts on stage share one static list in order of entry, and fire calls back only for
 * the prompt at its end.
 */
#include "framework/EventPromotLayer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

using namespace engine;

namespace {
constexpr const char* kIdleTimer = "EventPromotLayer.idle";
}

EventPromotLayer* EventPromotLayer::create() { return createInit<EventPromotLayer>(); }

EventPromotLayer::~EventPromotLayer() {
    // Normally gone at exit already; a prompt freed without leaving the stage must not stay listed.
    auto& prompts = onStage();
    prompts.erase(std::remove(prompts.begin(), prompts.end(), this), prompts.end());
    safeRelease(listener);
}

bool EventPromotLayer::init() {
    if (!Layer::init()) return false;
    listener = EventListenerTouchOneByOne::create();
    listener->retain();
    // Claims, so that it hears how each touch ends, but never swallows.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch*, Event*) {
        ++fingersDown;
        disarm();
        return true;
    };
    listener->onTouchEnded = [this](Touch*, Event*) { touchFinished(false); };
    listener->onTouchCancelled = [this](Touch*, Event*) { touchFinished(true); };
    return true;
}

std::vector<EventPromotLayer*>& EventPromotLayer::onStage() {
    static std::vector<EventPromotLayer*> prompts;
    return prompts;
}

void EventPromotLayer::setCallbakc(const std::function<void()>& fn) { callback = fn; }

void EventPromotLayer::setTime(float seconds) {
    assert(seconds > 0.0f && std::isfinite(seconds));
    // Repeats the assert for builds that drop it; a bad value leaves the old interval in place.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    time = seconds;
    if (isRunning() && fingersDown == 0) arm(time);
}

bool EventPromotLayer::isFrontPrompt() const {
    const auto& prompts = onStage();
    return !prompts.empty() && prompts.back() == this;
}

void EventPromotLayer::onEnter() {
    Layer::onEnter();
    auto& prompts = onStage();
    // Erasing before the push keeps the prompt listed once, at the back.
    prompts.erase(std::remove(prompts.begin(), prompts.end(), this), prompts.end());
    prompts.push_back(this);
    // A touch whose end was missed off stage would otherwise hold the count above 0 and keep the
    // timer from restarting.
    fingersDown = 0;
    if (!listener->isRegistered()) getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    arm(time);
}

void EventPromotLayer::onExit() {
    auto& prompts = onStage();
    prompts.erase(std::remove(prompts.begin(), prompts.end(), this), prompts.end());
    disarm();
    Layer::onExit();
}

void EventPromotLayer::arm(float seconds) {
    armed = seconds;
    schedule([this](float) { fire(); }, seconds, kIdleTimer);
}

void EventPromotLayer::disarm() {
    armed = 0.0f;
    unschedule(kIdleTimer);
}

void EventPromotLayer::touchFinished(bool cancelled) {
    fingersDown = std::max(0, fingersDown - 1);
    // After setTime(2), a cancelled touch arms 2 s and a finished one 5 s; with another finger
    // still down nothing is armed.
    if (fingersDown == 0) arm(cancelled ? time : kDefaultTime);
}

void EventPromotLayer::fire() {
    // A prompt behind another keeps its timer running, so once it is in front again it fires at
    // its next tick.
    if (!isFrontPrompt() || !callback) return;
    // The callback may remove the prompt or set a new callback, so both are held until it returns.
    retain();
    auto call = callback;
    call();
    release();
}
