// assetgen: writes every asset the game reads into one folder, deterministically.
//
//   assetgen --out build/assets [--threads N] [--no-sheet] [--art DIR]
//
// Files in the art folder (by default tools/assetgen/art/, when it exists) replace the generated file of the
// same relative path byte for byte; a replaced picture must keep the pixel size the table gives it.
//
// Besides the assets it writes ASSETS.txt (every asset path, one per line) and CONTRACT.txt (the widget
// names, bones and movements the game looks up) into the asset folder, and contact sheets of all pictures
// beside it, in <out>-contact-sheet/.

#include "Catalogue.h"
#include "DataFiles.h"
#include "Layouts.h"
#include "Output.h"
#include "Painter.h"
#include "Picture.h"
#include "Preview.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace assetgen;

namespace {

// The thumbnail box leaves 20 px of the cell's width free, 10 on either side. Of the 46 px left in
// height, 6 lie above the picture and the rest holds two caption lines, so growing the box or the
// captions means growing the cell too.
constexpr int kThumbW = 180;
constexpr int kThumbH = 150;
constexpr int kCellW = 200;
constexpr int kCellH = 196;
constexpr int kSheetCols = 8;
constexpr int kSheetRows = 7;

// The result for one entry of the picture table, kept at that entry's index. The struct has no
// destructor and a copy shares the thumb pointer, so main destroys the surfaces itself, once,
// after the sheets are written. The pointer stays null when no sheet is wanted.
struct Rendered {
    std::vector<unsigned char> bytes;
    cairo_surface_t* thumb = nullptr;
};

// The picture scaled into the thumbnail box over a checkerboard, so transparency shows.
cairo_surface_t* thumbnail(const Painter& p) {
    // The caller owns the returned surface and must destroy it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kThumbW, kThumbH);
    cairo_t* c = cairo_create(s);
    for (int y = 0; y < kThumbH; y += 10) {
        for (int x = 0; x < kThumbW; x += 10) {
            // Neighbouring squares differ because the sum of their tile indexes alternates between
            // even and odd: (10,0) gives 1 and the darker grey, (10,10) gives 2 and the lighter
            // one.
            const double g = ((x + y) / 10) % 2 ? 0.86 : 0.95;
            cairo_set_source_rgb(c, g, g, g);
            cairo_rectangle(c, x, y, 10, 10);
            cairo_fill(c);
        }
    }
    // The cap at 1.0 keeps small pictures at their own size instead of enlarging them. A 360x150
    // picture gets min(1, 0.5, 1) = 0.5, becomes 180x75 and is centred with 37.5 px free above and
    // below.
    const double scale = std::min(1.0, std::min(static_cast<double>(kThumbW) / p.width(),
                                                static_cast<double>(kThumbH) / p.height()));
    cairo_translate(c, (kThumbW - p.width() * scale) / 2.0, (kThumbH - p.height() * scale) / 2.0);
    cairo_scale(c, scale, scale);
    // Cairo fixes a source's position by the transform in force when it is set, so the translate
    // and scale have to come first. The filter belongs to that source pattern and therefore has to
    // be set after it.
    cairo_set_source_surface(c, p.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_GOOD);
    cairo_paint(c);
    cairo_destroy(c);
    return s;
}

// Worker threads run this at the same time for different pictures, so code reached from here must
// not change shared state without a lock. The painter is local, which is why the thumbnail is
// taken before returning.
Rendered render(const Picture& pic, bool wantThumb) {
    Painter p(pic.w, pic.h, pic.opaque);
    drawArt(p, pic, pic.w, pic.h);
    Rendered r;
    // The extension alone picks the encoder, and the match is case-sensitive: a path that does not
    // end in ".jpg" is encoded as PNG. The length test also keeps size() - 4 from wrapping around
    // on a short path.
    const bool jpeg = pic.path.size() > 4 && pic.path.compare(pic.path.size() - 4, 4, ".jpg") == 0;
    r.bytes = jpeg ? p.encodeJpeg(88) : p.encodePng();
    if (wantThumb) r.thumb = thumbnail(p);
    return r;
}

// The two vectors run in parallel by index, and the thumbnails must exist, so the pictures have to
// be rendered with wantThumb set. The sheets show the generated pictures, even where a file from
// the art folder has replaced the output.
void writeSheets(const std::vector<Picture>& pics, std::vector<Rendered>& rendered, const std::string& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    const size_t perPage = kSheetCols * kSheetRows;
    // With 56 cells to a page, 57 pictures give two pages, the second holding one picture. An
    // empty table gives none.
    for (size_t page = 0; page * perPage < pics.size(); ++page) {
        const size_t first = page * perPage;
        const size_t count = std::min(perPage, pics.size() - first);
        // Rounds up so a part-filled row still gets its height: 9 pictures give (9 + 7) / 8 = 2
        // rows. The last page is therefore only as tall as it needs to be.
        const int rows = static_cast<int>((count + kSheetCols - 1) / kSheetCols);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetCols * kCellW, rows * kCellH);
        cairo_t* c = cairo_create(s);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_paint(c);
        cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(c, 10);
        for (size_t i = 0; i < count; ++i) {
            const Picture& pic = pics[first + i];
            const double x = static_cast<double>((i % kSheetCols) * kCellW) + (kCellW - kThumbW) / 2.0;
            const double y = static_cast<double>((i / kSheetCols) * kCellH) + 6;
            cairo_set_source_surface(c, rendered[first + i].thumb, x, y);
            cairo_paint(c);
            // The name: the file's last two path parts and its size, shortened to fit the cell.
            std::string name = pic.path;
            // Looks for the second slash from the end. In "a/b/c.png" the last slash is at 3, the
            // search back from 2 finds the one at 1, and the caption becomes "b/c.png". A path
            // with fewer slashes is kept whole.
            const size_t slash = name.rfind('/', name.rfind('/') == std::string::npos ? 0 : name.rfind('/') - 1);
            if (slash != std::string::npos && slash > 0) name = name.substr(slash + 1);
            const std::string dims = std::to_string(pic.w) + "x" + std::to_string(pic.h);
            cairo_set_source_rgb(c, 0.2, 0.1, 0.05);
            for (int line = 0; line < 2; ++line) {
                std::string t = line == 0 ? name : dims;
                while (t.size() > 4) {
                    cairo_text_extents_t e;
                    cairo_text_extents(c, t.c_str(), &e);
                    if (e.width <= kCellW - 6) break;
                    t = "…" + t.substr(t.size() > 30 ? t.size() - 30 : 4);
                }
                // Text starts 2 px inside the cell, since x is already 10 px in. At the permitted
                // width of 194 px it ends 4 px before the next cell.
                cairo_move_to(c, x - 8, y + kThumbH + 13 + line * 12);
                cairo_show_text(c, t.c_str());
            }
        }
        cairo_destroy(c);
        char file[64];
        std::snprintf(file, sizeof file, "/sheet_%02zu.png", page + 1);
        cairo_surface_write_to_png(s, (dir + file).c_str());
        cairo_surface_destroy(s);
    }
}

// Pixel size from a PNG's header or a JPEG's start-of-frame marker; {0, 0} when unreadable.
std::pair<int, int> imageSize(const std::string& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() > 24 && bytes.compare(1, 3, "PNG") == 0) {
        // PNG stores width and height as big-endian 32-bit numbers at offsets 16 and 20, so the
        // bytes 0, 0, 2, 128 mean 640. The size test above keeps these reads inside the buffer.
        const int w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
        const int h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
        return {w, h};
    }
    // Walks the JPEG segments, starting after the two-byte start marker. The bound covers the
    // furthest read, i + 8, so a truncated file ends the loop and yields {0, 0}.
    for (size_t i = 2; i + 9 < bytes.size();) {
        if (b[i] != 0xFF) return {0, 0};
        const unsigned char marker = b[i + 1];
        const size_t len = static_cast<size_t>((b[i + 2] << 8) | b[i + 3]);
        // A frame header stores height before width, hence the swapped offsets.
        if (marker >= 0xC0 && marker <= 0xC3) return {(b[i + 7] << 8) | b[i + 8], (b[i + 5] << 8) | b[i + 6]};
        // The stored length counts its own two bytes but not the marker's two: a segment at 2 with
        // length 16 puts the next one at 20.
        i += 2 + len;
    }
    return {0, 0};
}

// A file that cannot be opened and an empty file both come back as an empty string, so callers
// cannot tell them apart.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Returns 2 for bad arguments, 1 when something went wrong during the run and 0 otherwise. Most
// problems only clear ok and let the run continue, so one run can report several of them.
int main(int argc, char** argv) {
    std::string out = "build/assets";
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 64
    // becomes 16. The upper limit applies to this default, not to --threads.
    unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    bool sheet = true;
    std::string art = ASSETGEN_ART_DIR;
    for (int i = 1; i < argc; ++i) {
        // An option that takes a value matches only if another argument follows, so a trailing
        // "--out" falls through to the usage message.
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
            out = argv[++i];
        } else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, which is raised to one thread.
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (!std::strcmp(argv[i], "--art") && i + 1 < argc) {
            art = argv[++i];
        } else if (!std::strcmp(argv[i], "--no-sheet")) {
            sheet = false;
        } else {
            std::fprintf(stderr, "usage: assetgen --out DIR [--threads N] [--no-sheet] [--art DIR]\n");
            return 2;
        }
    }
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    const auto started = std::chrono::steady_clock::now();
    Output output(out);
    bool ok = true;

    // Pictures, drawn in parallel.
    const std::vector<Picture> pics = pictureTable();
    // Pixel size by path, complete before anything reads it. The layouts and armatures are built
    // from it, and files from the art folder are checked against it.
    PictureSizes sizes;
    for (const Picture& p : pics) {
        // emplace keeps the first entry and reports the duplicate. Two entries with one path would
        // write the same file twice, in an order that depends on the threads.
        if (!sizes.emplace(p.path, std::make_pair(p.w, p.h)).second) {
            std::fprintf(stderr, "assetgen: picture %s is listed twice\n", p.path.c_str());
            ok = false;
        }
    }
    // Sized up front so that a worker fills its own element and the vector never reallocates,
    // which lets the workers store results without a lock.
    std::vector<Rendered> rendered(pics.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            // The shared counter hands out each index once, so a thread that finishes early takes
            // more pictures. Results still land in table order, whatever order they are drawn in.
            // Output::write is called from several threads here.
            for (size_t i = next++; i < pics.size(); i = next++) {
                rendered[i] = render(pics[i], sheet);
                output.write(pics[i].path, rendered[i].bytes);
            }
        });
    }
    // Sounds encode on this thread meanwhile.
    const std::vector<SoundFile> sounds = soundFiles(1);
    // The workers use locals of main by reference, and the thumbnails are complete only after this
    // join.
    for (std::thread& w : workers) w.join();
    for (const SoundFile& s : sounds) output.write(s.path, s.mp3);

    // Data files.
    const std::vector<LayoutFile> layouts = layoutFiles(sizes);
    for (const LayoutFile& l : layouts) output.write(l.path, l.text);
    const std::vector<ArmatureFile> armatures = armatureFiles(sizes);
    for (const ArmatureFile& a : armatures) output.write(a.path, a.text);
    const std::vector<ParticleFile> particles = particleFiles();
    for (const ParticleFile& p : particles) output.write(p.path, p.text);
    output.write("plist/flavorPlist.plist", flavorPlist());
    output.write("plist/decoration.plist", decorationPlist());

    const std::string font = readFile(ASSETGEN_FONT_FILE);
    if (font.empty()) {
        std::fprintf(stderr, "assetgen: cannot read %s (package fonts-dejavu-core)\n", ASSETGEN_FONT_FILE);
        ok = false;
    } else {
        output.write("trellisUi/DejaVuSans.ttf", font);
    }

    // An artist's files replace the placeholders.
    size_t replaced = 0;
    namespace fs = std::filesystem;
    std::error_code ec;
    // With an error code passed in, a missing folder gives false instead of an exception, and the
    // run goes on with the generated files alone.
    if (fs::is_directory(art, ec)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(art, ec)) {
            if (e.is_regular_file()) files.push_back(e.path());
        }
        // Directory iteration has no defined order; sorting keeps the writes and messages the same
        // from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            // The generic form uses forward slashes on every platform, so it matches the keys of
            // the size table.
            const std::string rel = fs::relative(f, art).generic_string();
            // Tests the start of the relative path, so this skips a README at the top of the art
            // folder but not one in a subfolder.
            if (rel.rfind("README", 0) == 0) continue;
            const std::string bytes = readFile(f.string());
            auto want = sizes.find(rel);
            // A path outside the picture table skips the size check and is written as it is. An
            // unreadable image measures {0, 0} and so fails against a real size.
            if (want != sizes.end() && imageSize(bytes) != want->second) {
                const auto got = imageSize(bytes);
                std::fprintf(stderr, "assetgen: %s is %dx%d, but the game needs %dx%d; kept the placeholder\n",
                             f.c_str(), got.first, got.second, want->second.first, want->second.second);
                ok = false;
                continue;
            }
            output.write(rel, bytes);
            ++replaced;
        }
    }

    // Every file that a data file or a catalogue format names must have been written.
    std::vector<std::string> paths = output.paths();
    const std::set<std::string> have(paths.begin(), paths.end());
    // Compares whole paths exactly, including case. A missing file is reported and fails the run,
    // but checking continues.
    auto need = [&](const std::string& path, const std::string& by) {
        if (!have.count(path)) {
            std::fprintf(stderr, "assetgen: %s names %s, which was not generated\n", by.c_str(), path.c_str());
            ok = false;
        }
    };
    for (const LayoutFile& l : layouts) for (const std::string& p : l.pictures) need(p, l.path);
    for (const ArmatureFile& a : armatures) for (const std::string& p : a.pictures) need(p, a.path);
    for (const ParticleFile& p : particles) need(p.texture, p.path);
    for (const Flavor& f : flavors()) {
        for (const std::string& p : {f.choosePath(), f.choosePoint(), f.downButter(), f.onButter(), f.boneParticle(),
                                     f.bakeEndCake(), f.decCake()}) {
            need(p, "plist/flavorPlist.plist");
        }
        // The frame ranges in this loop are written out by hand, so they have to change along with
        // the number of frames in the catalogue. Juice files are required only for flavors that
        // have juice.
        for (int k = 1; k <= 3; ++k) {
            need(formatPath(f.downFlavor(), k), "plist/flavorPlist.plist");
            need(formatPath(f.onFlavor(), k), "plist/flavorPlist.plist");
            if (f.hasJuice()) need(formatPath(f.juiceFallPath(), k), "plist/flavorPlist.plist");
        }
        if (f.hasJuice()) {
            for (const std::string& p : {f.juicePath(), f.juiceRotePath(), f.juiceinBowlPath()}) {
                need(p, "plist/flavorPlist.plist");
            }
        }
        for (int k = 1; k <= 6; ++k) need(formatPath(f.pourInbowlPath(), k), "plist/flavorPlist.plist");
        for (int k = 1; k <= 4; ++k) need(formatPath(f.pourFallPath(), k), "plist/flavorPlist.plist");
        for (int k = 1; k <= 2; ++k) need(formatPath(f.pourInpanPath(), k), "plist/flavorPlist.plist");
    }
    for (const Category& c : categories()) {
        // Both ends are included: indexes 3 to 5 require three icons and three decorations.
        for (int k = c.startIndex; k <= c.endIndex; ++k) {
            need(formatPath(c.iconPath, k), "plist/decoration.plist");
            need(formatPath(c.decPath, k), "plist/decoration.plist");
        }
        need(c.categoryIcon(), "plist/decoration.plist");
        need(c.categoryIconH(), "plist/decoration.plist");
        if (c.key == "cupcakePan") {
            // The cup pictures count from 0 whatever the category's first index is: a range of 1
            // to 6 requires cups 0 to 5.
            for (int k = 0; k <= c.endIndex - c.startIndex; ++k) {
                need(formatPath("PNG/loading/Paper cups/paper-cups_%d.png", k), "the cup list");
                need(formatPath("PNG/decoration/Paper cups/paper-cups_%d.png", k), "the cup list");
            }
        }
    }

    // The lists a test walks: every path, and the names the game looks up inside the data files.
    std::string list;
    for (const std::string& p : paths) list += p + "\n";
    // One tab-separated record per line: the kind, the file's path, then the name or, for a
    // particle file, its duration.
    std::string contract;
    for (const LayoutFile& l : layouts) for (const std::string& n : l.widgetNames) contract += "widget\t" + l.path + "\t" + n + "\n";
    for (const ArmatureFile& a : armatures) {
        contract += "armature\t" + a.path + "\t" + a.armature + "\n";
        for (const std::string& b : a.bones) contract += "bone\t" + a.path + "\t" + b + "\n";
        for (const std::string& m : a.movements) contract += "movement\t" + a.path + "\t" + m + "\n";
    }
    for (const ParticleFile& p : particles) {
        char d[32];
        std::snprintf(d, sizeof d, "%g", p.duration);
        contract += "particle\t" + p.path + "\t" + d + "\n";
    }
    output.write("ASSETS.txt", list, true);
    output.write("CONTRACT.txt", contract);

    if (sheet) {
        // Trailing slashes were stripped from out, so "build/assets/" gives
        // "build/assets-contact-sheet", a sibling folder rather than one inside the assets.
        writeSheets(pics, rendered, out + "-contact-sheet");
        writePreviews(pics, layouts, armatures, out + "-contact-sheet");
    }
    // Runs after the sheets have used the thumbnails and before the cairo reset below, which
    // requires that no cairo objects are still alive.
    for (Rendered& r : rendered) {
        if (r.thumb) cairo_surface_destroy(r.thumb);
    }

    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: %zu files (%zu pictures, %zu sounds, %zu layouts, %zu armatures, %zu particle files) "
                "in %s, %zu replaced from %s, %.2f s\n",
                paths.size(), pics.size(), sounds.size(), layouts.size(), armatures.size(), particles.size(),
                out.c_str(), replaced, art.c_str(), secs);
    // Asked after the last write, so a failure in either list file counts too.
    if (output.failed()) ok = false;
    // Free the font caches so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    // Comes after the cairo reset because cairo's font caches hold fontconfig objects.
    FcFini();
    return ok ? 0 : 1;
}
