#pragma once

#include <string>

/// Fills the picture-path formats of the catalogues ("candy_%d.png") with an
/// item or frame number. The formats are data read from files, so they are
/// never handed to printf as they stand: a format is filled only when it holds
/// exactly one integer conversion (d, i, u, o, x or X, with optional flags,
/// a width and a precision of at most kMaxWidth, and no length modifier or
/// '*'); "%%" stands for a percent sign. Anything else is refused.
class PathFormat {
public:
    static constexpr int kMaxWidth = 64;

    /// True when `format` holds exactly one integer conversion, as above.
    static bool isValid(const std::string& format);
    /// `format` filled with `number`. A refused format comes back as it is,
    /// with one log line naming it.
    static std::string fill(const std::string& format, int number);
};
