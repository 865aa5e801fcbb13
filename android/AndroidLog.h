#pragma once

#include <cstdarg>

// The Android log as the game's native code calls it. Each call writes one
// line to the engine's log sink: "<letter>/<tag>: <message>", where the letter
// is V, D, I, W, E or F for the priority (U for anything else), for example
// "D/from jni: JNI: open method exit!". The message text appears unchanged.

/// Log priorities, with the values the Android log uses.
enum android_LogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT = 1,
    ANDROID_LOG_VERBOSE = 2,
    ANDROID_LOG_DEBUG = 3,
    ANDROID_LOG_INFO = 4,
    ANDROID_LOG_WARN = 5,
    ANDROID_LOG_ERROR = 6,
    ANDROID_LOG_FATAL = 7,
    ANDROID_LOG_SILENT = 8,
};

extern "C" {

/// Formats printf-style and writes one line; answers the number of bytes of
/// the line. A null tag counts as "", a null format writes nothing.
int __android_log_print(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
/// As __android_log_print, with a va_list.
int __android_log_vprint(int priority, const char* tag, const char* format, va_list args);
/// Writes the text as it is, without formatting.
int __android_log_write(int priority, const char* tag, const char* text);

}
