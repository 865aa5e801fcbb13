#pragma once

#include <string>

namespace engine::detail {

/// True when `url` is a well-formed http or https address with a host.
/// Otherwise false with the reason in `why`. Does no I/O.
bool checkHttpUrl(const std::string& url, std::string& why);

}  // namespace engine::detail
