#pragma once

#include <cstdint>

namespace engine::detail {

/// Shared pages that small pictures are packed into when they are uploaded, so
/// that sprites of different pictures draw in one batch. Each page is a square
/// GL texture split as a quadtree of power-of-two blocks (a buddy allocator):
/// a picture takes the smallest block that holds it with a one-texel border
/// copied from its edges, so linear sampling up to its edge reads what a
/// clamped texture of its own would. Freed blocks merge again; a page whose
/// last picture is gone is deleted. Pages belong to the context current when
/// they were made; a new context starts with none.
class TextureAtlas {
public:
    static constexpr int kPageSize = 1024;
    /// Pictures up to this many pixels on a side (with their border: 512) are packed.
    static constexpr int kMaxSide = 510;

    struct Slot {
        unsigned page = 0;  // GL name of the page; 0 when not packed
        int x = 0;          // the picture's first texel in the page
        int y = 0;
        int node = -1;  // the block in the page's quadtree
        uint64_t contextSerial = 0;
    };

    /// Packs premultiplied RGBA pixels (rows in upload order) into a page of the
    /// current context. False (and nothing allocated) when the picture is too
    /// big, no context is current or GL fails.
    static bool pack(const uint8_t* rgba, int width, int height, Slot& out);
    /// Frees the slot's block; a slot of a context that is gone is just forgotten.
    static void release(Slot& slot);
    /// Pages alive in the current context (tests, benchmarks).
    static int pageCount();
    /// Packing on (the default) or off, for textures uploaded from now on.
    static void setEnabled(bool enabled);
    static bool isEnabled();
};

}  // namespace engine::detail
