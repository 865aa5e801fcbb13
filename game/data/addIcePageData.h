#pragma once

#include <string>

class TranslatnMoveSprite;

/// The icing step's record, kept in PageData's maps: the chosen cream under
/// ice_key, and the piping bag the player left (its texture, position and
/// tag) under tool_key.
class addIcePageData {
public:
    /// "ice_tool": the saved piping bag in picPath, positionData and intData.
    static const std::string tool_key;
    /// "ice_index": the cream's list position in "cream", in intData.
    static const std::string ice_key;

    /// Records the cream's list position, replacing an earlier one.
    static void saveIceIndex(int index);
    /// The recorded cream, or −1 when none is.
    static int getIceIndex();
    /// Records the bag's texture (one reference), position and tag, replacing
    /// an earlier bag; null changes nothing. The new texture is retained
    /// before the old one is released, so saving the same bag again is safe.
    static void saveAddTool(TranslatnMoveSprite* bag);
    /// A new auto-released bag from the recorded texture, at the recorded
    /// position with the recorded tag; null when none is recorded. The record
    /// keeps its texture.
    static TranslatnMoveSprite* getAddTool();
    /// Drops the recorded bag (releasing its texture); the cream stays.
    static void clear();
};
