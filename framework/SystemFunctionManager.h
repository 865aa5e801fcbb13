#pragma once

#include <string>

#include "framework/SingleTon.h"

/// The Java system-function object (android::java::kSystemFunctionClass):
/// one call per method, a missing method logged and skipped. `ZBSystemFunction`
/// is the game's face of it.
class SystemFunctionManager : public SingleTon<SystemFunctionManager> {
public:
    /// Java "showMoreGame" "()V".
    void showMoreGame();
    /// Java "rating" "()V".
    void rating();
    /// Java "sendEmailAndFilePic" with the three strings as given (the Java
    /// side checks the file).
    void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& filePath);
    /// Java "getSdCardPath" "()Ljava/lang/String;": the external storage root,
    /// or "" when the Java side reports none (or null, or has no such method).
    std::string getSdCardPath();
    /// Java "endSession" "()V".
    void endSession();
};
