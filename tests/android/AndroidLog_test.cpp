/*
 * Checks the desktop version of the Android log calls by capturing what they write and comparing
 * whole lines. Each line has the form letter, slash, tag, colon, message, and the tests cover the
 * priority letters, printf formatting, the return value and null arguments.
 */
#include "android/AndroidLog.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"

namespace {

struct PriorityCase {
    int priority;
    const char* expected;
};

TEST(AndroidLog, WritesOneLineWithThePriorityLetterTheTagAndTheMessageVerbatim) {
    const PriorityCase cases[] = {
        {ANDROID_LOG_VERBOSE, "V/from jni: JNI: open method exit!"},
        {ANDROID_LOG_DEBUG, "D/from jni: JNI: open method exit!"},
        {ANDROID_LOG_INFO, "I/from jni: JNI: open method exit!"},
        {ANDROID_LOG_WARN, "W/from jni: JNI: open method exit!"},
        {ANDROID_LOG_ERROR, "E/from jni: JNI: open method exit!"},
        {ANDROID_LOG_FATAL, "F/from jni: JNI: open method exit!"},
        {ANDROID_LOG_DEFAULT, "U/from jni: JNI: open method exit!"},
        {42, "U/from jni: JNI: open method exit!"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so the size check below counts this case's line alone.
        testing_support::LogCapture log;
        __android_log_print(c.priority, "from jni", "JNI: open method exit!");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], c.expected);
    }
}

TEST(AndroidLog, FormatsPrintfStyleAndLeavesPercentSignsInArgumentsAlone) {
    testing_support::LogCapture log;
    int written = __android_log_print(ANDROID_LOG_ERROR, "cam", "%s %d %s", "native", 1, "/sd/100%s.jpg");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "E/cam: native 1 /sd/100%s.jpg");
    // The return value is the length of the whole line, prefix included: 7 for "E/cam: " plus 22
    // for the message makes 29.
    EXPECT_EQ(written, static_cast<int>(log.lines()[0].size()));
}

TEST(AndroidLog, NullTagAndNullTextAreSafe) {
    testing_support::LogCapture log;
    __android_log_print(ANDROID_LOG_DEBUG, nullptr, "hello");
    __android_log_write(ANDROID_LOG_INFO, "t", "50% as is");
    EXPECT_EQ(__android_log_write(ANDROID_LOG_INFO, "t", nullptr), 0);
    EXPECT_EQ(__android_log_print(ANDROID_LOG_INFO, "t", nullptr), 0);
    // Four calls but two lines: a null text returns 0 and writes nothing, while a null tag is
    // written as an empty one.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "D/: hello");
    EXPECT_EQ(log.lines()[1], "I/t: 50% as is");
}

}  // namespace
