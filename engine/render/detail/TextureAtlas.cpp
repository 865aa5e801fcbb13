/*
 * Packs small pictures into shared pages, tracking the space of each page as a quadtree in a flat
 * array. pack() picks the block size, takes the first page with room or makes a new one, and
 * uploads the picture with its border. release() uses the node kept in the slot to free the block
 * and merge it upwards. Both reach the process-wide page list through currentAtlas(), which
 * empties it when the context serial changes.
 */
#include "engine/render/detail/TextureAtlas.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/detail/GL.h"

namespace engine::detail {

namespace {

constexpr int kMinBlock = 16;
constexpr int kMaxBlock = 512;
// Levels from the whole page (0) down to kMinBlock: 1024 … 16.
constexpr int kLevels = 7;
// Counts the nodes above `level`, which is also the index of that level's first node: nodesUpTo(2)
// = 1 + 4 = 5. All seven levels make 5461 nodes.
constexpr int nodesUpTo(int level) {
    int n = 0;
    for (int l = 0, c = 1; l < level; ++l, c *= 4) n += c;
    return n;
}
constexpr int kNodeCount = nodesUpTo(kLevels);
static_assert((kMinBlock << (kLevels - 1)) == TextureAtlas::kPageSize, "the quadtree must end at kMinBlock");

// FREE means nothing in the block is taken, SPLIT that its space is divided among its four
// children, USED that one picture owns it whole.
enum class Block : uint8_t { FREE, SPLIT, USED };

struct Page {
    unsigned name = 0;
    int used = 0;  // pictures packed in it
    // Stored level by level with the root at 0. FREE is the zero value, so a new page starts
    // empty.
    Block nodes[kNodeCount] = {};
};

struct Atlas {
    uint64_t serial = 0;
    std::vector<std::unique_ptr<Page>> pages;
    bool enabled = true;
};

Atlas& atlas() {
    static Atlas a;
    return a;
}

// Pages of a context that is gone died with it: forget them.
Atlas* currentAtlas() {
    GLContext* current = GLContext::getCurrent();
    if (!current) return nullptr;
    Atlas& a = atlas();
    if (a.serial != current->getSerial()) {
        // The names are not deleted through GL: in the current context the same numbers may belong
        // to other textures.
        a.pages.clear();
        a.serial = current->getSerial();
    }
    return &a;
}

// Node 1 has children 5 to 8, and parentOf(8) = 7 / 4 = 1.
int firstChild(int node) { return node * 4 + 1; }
int parentOf(int node) { return (node - 1) / 4; }

// Finds a free block at `level` under `node` (at `depth`), marking the path.
int allocate(Page& page, int node, int depth, int level) {
    Block& b = page.nodes[node];
    if (b == Block::USED) return -1;
    if (depth == level) {
        // A SPLIT block of the right size already holds smaller pictures.
        if (b != Block::FREE) return -1;
        b = Block::USED;
        return node;
    }
    if (b == Block::FREE) {
        b = Block::SPLIT;
        for (int i = 0; i < 4; ++i) page.nodes[firstChild(node) + i] = Block::FREE;
        // The first child of a fresh split is FREE, so this descent succeeds and the SPLIT mark
        // never has to be undone.
        int got = allocate(page, firstChild(node), depth + 1, level);
        return got;
    }
    for (int i = 0; i < 4; ++i) {
        int got = allocate(page, firstChild(node) + i, depth + 1, level);
        if (got >= 0) return got;
    }
    return -1;
}

// The block's top-left texel and its level.
void placeOf(int node, int& x, int& y, int& level) {
    // Collects child numbers from the block up to the root, then replays them downwards, halving
    // the size each step. Node 7 is child 2 of node 1, which is child 0 of the root: x = 0, y =
    // 256, level 2.
    x = 0;
    y = 0;
    level = 0;
    std::vector<int> path;
    while (node > 0) {
        path.push_back((node - 1) % 4);
        node = parentOf(node);
    }
    int size = TextureAtlas::kPageSize;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        size /= 2;
        x += (*it % 2) * size;
        y += (*it / 2) * size;
        ++level;
    }
}

// Merges upwards while all four siblings are free. Without this, an emptied area would stay SPLIT
// and refuse larger pictures.
void freeBlock(Page& page, int node) {
    page.nodes[node] = Block::FREE;
    while (node > 0) {
        int parent = parentOf(node);
        int first = firstChild(parent);
        for (int i = 0; i < 4; ++i) {
            if (page.nodes[first + i] != Block::FREE) return;
        }
        page.nodes[parent] = Block::FREE;
        node = parent;
    }
}

unsigned newPageTexture() {
    GLuint n = 0;
    glGenTextures(1, &n);
    if (!n) return 0;
    glBindTexture(GL_TEXTURE_2D, n);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TextureAtlas::kPageSize, TextureAtlas::kPageSize, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &n);
        log("TextureAtlas: a %dx%d page could not be made", TextureAtlas::kPageSize, TextureAtlas::kPageSize);
        return 0;
    }
    return n;
}

}  // namespace

bool TextureAtlas::pack(const uint8_t* rgba, int width, int height, Slot& out) {
    // Reset first, so that a failure leaves a slot that reads as not packed.
    out = Slot{};
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    Atlas* a = currentAtlas();
    if (!a || !a->enabled) return false;
    // The longer side plus two border texels decides the block. For 100×50 that is 102, so the
    // loop goes 16, 32, 64, 128 and the level drops from 6 to 3 (1024 / 8 = 128).
    const int side = std::max(width, height) + 2;
    int level = kLevels - 1;
    for (int block = kMinBlock; block < side; block *= 2) --level;
    if (level < 1) return false;  // a block never takes a whole page

    Page* page = nullptr;
    int node = -1;
    for (auto& p : a->pages) {
        node = allocate(*p, 0, 0, level);
        if (node >= 0) {
            page = p.get();
            break;
        }
    }
    if (!page) {
        unsigned name = newPageTexture();
        if (!name) return false;
        auto fresh = std::make_unique<Page>();
        fresh->name = name;
        // Cannot fail: the page is empty and the level is at least 1.
        node = allocate(*fresh, 0, 0, level);
        page = fresh.get();
        a->pages.push_back(std::move(fresh));
    }

    // The picture with a border of its own edge texels.
    const int pw = width + 2;
    const int ph = height + 2;
    std::vector<uint8_t> padded(size_t(pw) * size_t(ph) * 4);
    for (int y = 0; y < ph; ++y) {
        // Clamping repeats the first and last rows: for height 4, the padded rows 0 to 5 read
        // source rows 0, 0, 1, 2, 3, 3. The copies below do the same for columns, which fills the
        // corners too.
        const int sy = std::clamp(y - 1, 0, height - 1);
        const uint8_t* src = rgba + size_t(sy) * size_t(width) * 4;
        uint8_t* dst = padded.data() + size_t(y) * size_t(pw) * 4;
        std::memcpy(dst, src, 4);
        std::memcpy(dst + 4, src, size_t(width) * 4);
        std::memcpy(dst + size_t(width + 1) * 4, src + size_t(width - 1) * 4, 4);
    }
    int bx = 0;
    int by = 0;
    int depth = 0;
    placeOf(node, bx, by, depth);
    glBindTexture(GL_TEXTURE_2D, page->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, bx, by, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
    ++page->used;
    out.page = page->name;
    // The slot points past the border to the picture's own first texel.
    out.x = bx + 1;
    out.y = by + 1;
    out.node = node;
    out.contextSerial = a->serial;
    return true;
}

void TextureAtlas::release(Slot& slot) {
    if (!slot.page) return;
    Atlas* a = currentAtlas();
    if (a && a->serial == slot.contextSerial) {
        for (auto it = a->pages.begin(); it != a->pages.end(); ++it) {
            Page& page = **it;
            if (page.name != slot.page) continue;
            freeBlock(page, slot.node);
            if (--page.used == 0) {
                GLuint n = page.name;
                glDeleteTextures(1, &n);
                // Erasing invalidates `it` and `page`, so the loop must end right after.
                a->pages.erase(it);
            }
            break;
        }
    }
    slot = Slot{};
}

int TextureAtlas::pageCount() {
    Atlas* a = currentAtlas();
    return a ? int(a->pages.size()) : 0;
}

// Affects pack() alone; pictures already packed keep their slots and are released as usual.
void TextureAtlas::setEnabled(bool enabled) { atlas().enabled = enabled; }

bool TextureAtlas::isEnabled() { return atlas().enabled; }

}  // namespace engine::detail
