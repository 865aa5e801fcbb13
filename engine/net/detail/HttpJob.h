#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::detail {

/// What the worker needs of one request: plain values, no engine objects.
struct HttpJob {
    std::uint64_t id = 0;
    std::string url;
    long connectTimeoutMs = 30000;
    long readTimeoutSeconds = 60;
    std::size_t maxBodySize = 0;
};

/// What the worker hands back for one job.
struct HttpResult {
    bool succeed = false;
    long responseCode = 0;
    std::string errorText;
    std::vector<char> body;
};

}  // namespace engine::detail
