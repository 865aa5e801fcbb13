#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Sprite.h"

/// What the photo corner and the share screens hand to each other. Never
/// cleared; engine thread only.
class GameData {
public:
    /// The last path named by newSharePath.
    static std::string sharePath;
    /// The characters' order (numbers 1 to 3): entry 0 in front.
    static std::vector<int> curentPeopleIndex;
    /// The picture handed to the face adjust screen; one reference on each.
    static engine::Vector<engine::Sprite*> adjustSprite;
    /// The character (1 to 3) whose face is being made.
    static int ajustPeopleIndex;

    /// Names a new share picture: storage root + "/quillaby/share/" + the
    /// wall clock's milliseconds wrapped to a signed 32-bit number (so it may
    /// be negative, and two calls in one millisecond name the same file) +
    /// ".png". Makes the two folders first (results not tested; not tried at
    /// all without a storage root). Stores the path in sharePath and returns it.
    static std::string newSharePath();
    static std::string getSharePath();
    static void setPeopleIndex(const std::vector<int>& order);
    static std::vector<int> getPeopleIndex();
};
