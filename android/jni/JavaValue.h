#pragma once

#include <string>
#include <variant>
#include <vector>

namespace android {

/// One argument or result of a Java call of the stand-in: nothing (a void
/// result, or a null string), a boolean, an int, or a string (UTF-8).
/// A null jstring argument arrives as an empty string.
using JavaValue = std::variant<std::monostate, bool, int, std::string>;

/// The arguments of one call, in the order of the method's signature.
using JavaArgs = std::vector<JavaValue>;

}  // namespace android
