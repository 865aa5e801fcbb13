#pragma once

#include <string>

/// Asks the app's Java side for the address of the more-games document
/// (static "com/make/base/MyJinHelp" "getMoreGameUrl" "()Ljava/lang/String;").
class MoreGameUrl {
public:
    /// The address the Java side reports; "" when it reports null or has no
    /// such method. Writes "JNI: open method exit!" or "JNI: open method not
    /// exit!" to the Android log at debug priority under the tag "from jni".
    std::string getMoreGameUrl();
};
