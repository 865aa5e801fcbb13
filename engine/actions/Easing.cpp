#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
// The in-out back curve overshoots as much as the in curve does over its half.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

}  // namespace

double rateIn(double t, double rate) { return std::pow(t, rate); }

double rateOut(double t, double rate) { return std::pow(t, 1.0 / rate); }

double rateInOut(double t, double rate) {
    t *= 2.0;
    if (t < 1.0) return 0.5 * std::pow(t, rate);
    return 1.0 - 0.5 * std::pow(2.0 - t, rate);
}

double sineIn(double t) {
    if (t == 1.0) return 1.0;
    return 1.0 - std::cos(t * kPi / 2.0);
}

double sineOut(double t) {
    if (t == 1.0) return 1.0;
    return std::sin(t * kPi / 2.0);
}

double sineInOut(double t) {
    if (t == 1.0) return 1.0;
    return -0.5 * (std::cos(kPi * t) - 1.0);
}

double exponentialIn(double t) { return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0)); }

double exponentialOut(double t) { return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t); }

double exponentialInOut(double t) {
    if (t == 0.0 || t == 1.0) return t;
    if (t < 0.5) return 0.5 * std::pow(2.0, 10.0 * (2.0 * t - 1.0));
    return 0.5 * (2.0 - std::pow(2.0, -10.0 * (2.0 * t - 1.0)));
}

double elasticIn(double t, double period) {
    if (t == 0.0 || t == 1.0) return t;
    const double s = period / 4.0;
    t -= 1.0;
    return -std::pow(2.0, 10.0 * t) * std::sin((t - s) * 2.0 * kPi / period);
}

double elasticOut(double t, double period) {
    if (t == 0.0 || t == 1.0) return t;
    const double s = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * 2.0 * kPi / period) + 1.0;
}

double elasticInOut(double t, double period) {
    if (t == 0.0 || t == 1.0) return t;
    const double s = period / 4.0;
    t = 2.0 * t - 1.0;
    if (t < 0.0) return -0.5 * std::pow(2.0, 10.0 * t) * std::sin((t - s) * 2.0 * kPi / period);
    return 0.5 * std::pow(2.0, -10.0 * t) * std::sin((t - s) * 2.0 * kPi / period) + 1.0;
}

double bounceOut(double t) {
    if (t < 1.0 / 2.75) return 7.5625 * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    if (t >= 1.0) return 1.0;
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double bounceIn(double t) { return 1.0 - bounceOut(1.0 - t); }

double bounceInOut(double t) {
    if (t < 0.5) return 0.5 * bounceIn(2.0 * t);
    return 0.5 * bounceOut(2.0 * t - 1.0) + 0.5;
}

double backIn(double t) {
    if (t == 0.0 || t == 1.0) return t;
    return t * t * ((kBackOvershoot + 1.0) * t - kBackOvershoot);
}

double backOut(double t) {
    if (t == 0.0 || t == 1.0) return t;
    t -= 1.0;
    return t * t * ((kBackOvershoot + 1.0) * t + kBackOvershoot) + 1.0;
}

double backInOut(double t) {
    if (t == 0.0 || t == 1.0) return t;
    const double s = kBackInOutOvershoot;
    t *= 2.0;
    if (t < 1.0) return 0.5 * t * t * ((s + 1.0) * t - s);
    t -= 2.0;
    return 0.5 * (t * t * ((s + 1.0) * t + s) + 2.0);
}

}  // namespace engine::easing
