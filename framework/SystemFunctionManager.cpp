/*
 * Forwards each call to the Java method of the same name on kSystemFunctionClass, through the
 * helper that fits its arguments and result. The class keeps no state of its own.
 */
#include "framework/SystemFunctionManager.h"

#include "android/JavaClassNames.h"
#include "framework/detail/JavaCalls.h"

using namespace framework_detail;

namespace {
constexpr const char* kCaller = "SystemFunctionManager";
}

void SystemFunctionManager::showMoreGame() {
    // Java methods are named by string here and below, so a rename on the Java side goes unnoticed
    // by the C++ compiler.
    callJavaVoid(kCaller, android::java::kSystemFunctionClass, "showMoreGame");
}

void SystemFunctionManager::rating() { callJavaVoid(kCaller, android::java::kSystemFunctionClass, "rating"); }

void SystemFunctionManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                const std::string& filePath) {
    callJavaVoidWithThreeStrings(kCaller, android::java::kSystemFunctionClass, "sendEmailAndFilePic", subject, body,
                                 filePath);
}

std::string SystemFunctionManager::getSdCardPath() {
    return callJavaString(kCaller, android::java::kSystemFunctionClass, "getSdCardPath");
}

void SystemFunctionManager::endSession() {
    callJavaVoid(kCaller, android::java::kSystemFunctionClass, "endSession");
}
