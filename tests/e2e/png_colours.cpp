// Checks that screenshots show something: each PNG must decode and hold more than one colour.
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/image/Image.h"

// The exit status is 2 when no file is named, 1 when at least one picture is unreadable or blank,
// and 0 otherwise. A bad file only sets the status, so the ones after it are still checked.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: e2e_png_colours FILE.png...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        engine::Image* image = new engine::Image();
        bool ok = image->initWithImageFile(argv[i]);
        if (!ok || !image->getData() || image->getWidth() <= 0 || image->getHeight() <= 0) {
            std::fprintf(stderr, "%s: not a readable picture\n", argv[i]);
            status = 1;
            image->release();
            continue;
        }
        const int channels = 4;  // decoded pictures are always RGBA8888
        const size_t pixels = static_cast<size_t>(image->getWidth()) * static_cast<size_t>(image->getHeight());
        std::set<uint32_t> colours;
        const unsigned char* p = image->getData();
        // Stops at the second distinct colour, so just a blank picture is scanned to its end.
        for (size_t k = 0; k < pixels && colours.size() < 2; ++k, p += channels) {
            uint32_t c = 0;
            // Copies three of the four bytes into a zeroed value, which leaves alpha out: two
            // pixels that differ in alpha alone count as one colour.
            std::memcpy(&c, p, 3);
            colours.insert(c);
        }
        if (colours.size() < 2) {
            std::fprintf(stderr, "%s: blank (one colour only)\n", argv[i]);
            status = 1;
        } else {
            std::printf("%s: %dx%d, not blank\n", argv[i], image->getWidth(), image->getHeight());
        }
        image->release();
    }
    return status;
}
