#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}

/// The system functions of the app, made on the stack for each use:
/// `ZBSystemFunction().rateUs();`. They go to the Java system-function object
/// through `SystemFunctionManager`.
class ZBSystemFunction {
public:
    ZBSystemFunction() = default;
    virtual ~ZBSystemFunction();

    /// Opens the more-games page (Java "showMoreGame").
    void showMoreGame();
    /// Opens the rating page (Java "rating").
    void rateUs();
    /// Ends the session before the app quits. The game defines it; the
    /// framework's weak stand-in logs and asks the Java side to end the session.
    /// A static library member is linked only when something needs it: define
    /// it in a source file the game links anyway.
    virtual void endSession();
    /// Hands a mail with a file attached to the Java side; the path is passed
    /// as it is (the Java side refuses missing or unreadable files).
    void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& filePath);
    /// The external storage root the Java side reports, or "".
    std::string getSDCardPath();
    /// Writes `image` as a JPEG to storage root + "/" + folder + "/" +
    /// "<milliseconds since the epoch>.jpg", making the folder when it is
    /// missing, and calls `done` (may be empty) with the result before it
    /// returns. False, with nothing written and one log line, for no image or
    /// pixels, no storage root (or one that is not a folder), a folder name
    /// that would leave the storage root, or a failed write. The image stays the caller's.
    void saveToAlbum(engine::Image* image, const std::function<void(bool)>& done, const std::string& folder);
};
