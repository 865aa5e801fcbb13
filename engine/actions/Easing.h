#pragma once

namespace engine::easing {

/// Easing curves: progress t in 0..1 → eased progress. Every curve maps 0 to 0
/// and 1 to 1 exactly; elastic and back curves overshoot in between.
/// `In` curves start slowly, `Out` curves end slowly (out(t) = 1 − in(1 − t)),
/// `InOut` curves run the in curve over the first half and the out curve over
/// the second.

/// t^rate.
double rateIn(double t, double rate);
/// t^(1/rate).
double rateOut(double t, double rate);
/// (2t)^rate / 2 for the first half, mirrored for the second.
double rateInOut(double t, double rate);

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);

/// 2^(10(t − 1)), 0 at t = 0.
double exponentialIn(double t);
double exponentialOut(double t);
double exponentialInOut(double t);

/// A spring: oscillations with `period` (in units of t) under an exponential envelope.
double elasticIn(double t, double period);
double elasticOut(double t, double period);
/// `period` applies to each half run at double speed.
double elasticInOut(double t, double period);

double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

/// Pulls back before it goes (overshoot 1.70158).
double backIn(double t);
double backOut(double t);
double backInOut(double t);

}  // namespace engine::easing
