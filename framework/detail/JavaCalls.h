#pragma once

#include <string>
#include <vector>

namespace framework_detail {

// Calls of the Java side's static methods through the JNI look-up. A missing
// method writes one log line naming `caller` and the method, and is skipped.
// Every reference made for a call is deleted again.

/// "()V". True when the method was found and called.
bool callJavaVoid(const char* caller, const char* className, const char* method);
/// "(Z)V".
bool callJavaVoidWithBool(const char* caller, const char* className, const char* method, bool value);
/// "(I)V".
bool callJavaVoidWithInt(const char* caller, const char* className, const char* method, int value);
/// "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V".
bool callJavaVoidWithThreeStrings(const char* caller, const char* className, const char* method,
                                  const std::string& first, const std::string& second, const std::string& third);
/// "()Ljava/lang/String;": the answer, "" for a null string or a missing method.
std::string callJavaString(const char* caller, const char* className, const char* method);

}  // namespace framework_detail
