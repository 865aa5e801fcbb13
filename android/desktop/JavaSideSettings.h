#pragma once

#include <string>

namespace android {

/// Everything the desktop Java side answers or decides from. Paths and
/// addresses are data: they are never handed to a shell.
struct JavaSideSettings {
    /// What getSdCardPath answers: the external storage root, a folder. "" means
    /// no external storage (the game's saves then fail, as on such a phone).
    std::string storageRoot;
    /// The folder the camera writes its photos into; "" means storageRoot + "/camera".
    std::string cameraSavePath;
    /// A picture file (PNG or JPEG) that the camera hands out as its photo; ""
    /// means a generated sample photo.
    std::string cameraPictureFile;
    /// The picture path the album answers; "" means the album answers nothing
    /// (a picture dropped on the window answers instead).
    std::string albumPictureFile;
    /// What getMoreGameUrl answers.
    std::string moreGameUrl;
    /// The pages that showMoreGame and rating open; only http and https are opened.
    std::string moreGamesPageUrl;
    std::string ratingPageUrl;
    /// Whether showMoreGame and rating really open their page with xdg-open;
    /// off, they are only logged.
    bool allowOpenPages = false;

    /// The settings a desktop host starts from: everything as above, with the
    /// storage root $XDG_DATA_HOME/cupcake/storage (~/.local/share/... without
    /// it), beside the engine's default writable folder. The folder is made
    /// when something is first written into it.
    static JavaSideSettings desktopDefaults();
};

}  // namespace android
