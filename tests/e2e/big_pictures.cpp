// Writes the camera and album pictures of the photo corner's memory case:
// e2e_big_pictures FOLDER writes big.jpg (8000 x 6000), big.png (8192 x 8192)
// and small.jpg, small.png (640 x 960), each a smooth two-way colour ramp, so
// the files stay small while their pixels are many.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/image/Image.h"

namespace {

bool write(const std::string& path, int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            row[x * 4 + 0] = static_cast<uint8_t>(x * 255 / (width - 1));
            row[x * 4 + 1] = static_cast<uint8_t>(y * 255 / (height - 1));
            row[x * 4 + 2] = 128;
            row[x * 4 + 3] = 255;
        }
    }
    auto* image = new engine::Image();
    const bool ok = image->initWithRawData(rgba.data(), rgba.size(), width, height) && image->saveToFile(path, true);
    image->release();
    if (!ok) std::fprintf(stderr, "e2e_big_pictures: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_big_pictures FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const bool ok = write(folder + "big.jpg", 8000, 6000) && write(folder + "big.png", 8192, 8192) &&
                    write(folder + "small.jpg", 640, 960) && write(folder + "small.png", 640, 960);
    return ok ? 0 : 1;
}
