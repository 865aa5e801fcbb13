#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one free-form line (printf formatting, no levels) to the log sink.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Writes one line as given, without formatting.
void logLine(const std::string& line);

using LogSink = std::function<void(const std::string& line)>;
/// Replaces the sink (stderr by default); an empty sink restores stderr.
/// Returns the previous sink so that a capture can put it back.
LogSink setLogSink(LogSink sink);

}  // namespace engine
