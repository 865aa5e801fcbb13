/*
 * Turns Android log calls into lines for the engine's log. The two formatting entry points meet in
 * __android_log_vprint, which builds the message and hands it to writeLine, while
 * __android_log_write goes there directly. No state is kept between calls.
 */
#include "android/AndroidLog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

char priorityLetter(int priority) {
    switch (priority) {
        case ANDROID_LOG_VERBOSE: return 'V';
        case ANDROID_LOG_DEBUG: return 'D';
        case ANDROID_LOG_INFO: return 'I';
        case ANDROID_LOG_WARN: return 'W';
        case ANDROID_LOG_ERROR: return 'E';
        case ANDROID_LOG_FATAL: return 'F';
        default: return 'U';
    }
}

int writeLine(int priority, const char* tag, const std::string& message) {
    std::string line;
    // The 16 spare bytes cover the letter, the slash, ": " and a tag of up to 12 bytes; a longer
    // tag only costs a reallocation.
    line.reserve(message.size() + 16);
    line += priorityLetter(priority);
    line += '/';
    line += tag ? tag : "";
    line += ": ";
    line += message;
    engine::logLine(line);
    return static_cast<int>(line.size());
}

}  // namespace

extern "C" int __android_log_vprint(int priority, const char* tag, const char* format, va_list args) {
    if (!format) return 0;
    // Formatting uses up a va_list, so the measuring pass works on a copy and leaves args for the
    // writing pass.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message;
    // For "%d" with 42, n is 2 and the buffer takes 3 bytes, the last for the terminator. A zero
    // or negative n still logs a line with an empty message.
    if (n > 0) {
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        message.assign(buffer.data(), static_cast<size_t>(n));
    }
    return writeLine(priority, tag, message);
}

extern "C" int __android_log_print(int priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int written = __android_log_vprint(priority, tag, format, args);
    va_end(args);
    return written;
}

extern "C" int __android_log_write(int priority, const char* tag, const char* text) {
    if (!text) return 0;
    return writeLine(priority, tag, text);
}
