// A corpus of metafiles recorded with the system's own calls, one of each kind for every scene:
// each is played and held against the same scene drawn directly, on whichever system runs the
// test, so that Windows (under Wine) judges the scenes and our device must agree with them.
//
// Every picture played is kept in the build folder (pictures/corpus), with the recording and the
// scene drawn directly beside it. When the other system's run has left its own there, the two are
// compared as well: our device's pictures against Windows's (against its drawing of the scene
// where its recording or playing of the file departs from that), and each system playing the
// other's recordings. Tolerances, as the share of the picture's pixels that find no pixel of their
// colour within the reach:
//   same system, played against drawn: straight edges 0.1 % at 1 pixel, curves and text 0.5 %
//                                        at 1 and 2 pixels;
//   across systems: straight edges 0.2 % at 1 pixel, curves 3 % at 1 pixel; text, whose fonts
//                   each system picks and lays out its own way, 3 % at 3 pixels and an amount of
//                   ink within a third of the other's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "metafile_support.h"
#include "recorded_corpus_scenes.h"

namespace figeng_test {
namespace {

enum class MetafileKind { Enhanced, Windows };

struct Tolerance {
    int reach;
    double share;
};

Tolerance sameSystem(Fidelity f) {
    switch (f) {
        case Fidelity::Straight:
            return {1, 0.001};
        case Fidelity::Curved:
            return {1, 0.005};
        default:
            return {2, 0.005};
    }
}

Tolerance acrossSystems(Fidelity f) {
    switch (f) {
        case Fidelity::Straight:
            return {1, 0.002};
        case Fidelity::Curved:
            return {1, 0.03};
        default:
            return {3, 0.03};
    }
}

// Where Windows, as Wine gives it, cannot judge a file. Its recorder and its player each depart
// from its own drawing of some scenes: a recording of Windows is then held against nothing, and
// neither is any recording that its player plays; our device playing our recording is held against
// Windows drawing the scene instead. Where its drawing itself departs from what the calls ask for,
// that too judges nothing.

/// Files that Windows records otherwise than it draws them.
const std::set<std::string>& wineRecorderDepartures() {
    static const std::set<std::string> names = {
        // Its conversion to a Windows metafile leaves out the runs that start from the current
        // position, the arc direction, combined clip regions, the figures of a path, the meta
        // region and the bitmaps of blits.
        "wmf-polyline-to", "wmf-poly-polyline", "wmf-bezier", "wmf-bezier-to", "wmf-angle-arc", "wmf-arc-to",
        "wmf-poly-draw", "wmf-arc-shapes", "wmf-clip-and", "wmf-clip-or", "wmf-clip-xor", "wmf-clip-diff",
        "wmf-path-fills", "wmf-path-shapes", "wmf-path-clip-and", "wmf-meta-region", "wmf-bit-blits",
        "wmf-blit-operations", "wmf-stretch-modes", "wmf-dib-blits", "wmf-mask-blit",
        "wmf-parallelogram-blit", "wmf-monochrome-pattern", "wmf-brush-origin",
        // The converted metafile holds the scene's logical coordinates without the mapping they
        // were drawn in, so that the picture lands elsewhere.
        "wmf-map-lometric", "wmf-map-himetric", "wmf-map-loenglish", "wmf-map-hienglish", "wmf-map-twips",
        "wmf-map-isotropic", "wmf-map-anisotropic", "wmf-map-scaled-extents",
        // Its enhanced recorder writes no meta region, and keeps an extended pen as a plain one
        // without its user style.
        "emf-meta-region", "emf-ext-pens"};
    return names;
}

/// Files that Windows plays, whoever recorded them, otherwise than it draws them.
const std::set<std::string>& winePlayerDepartures() {
    static const std::set<std::string> names = {
        // Its player starts patterns at the frame's corner instead of the target's origin, and
        // draws the mask, parallelogram and transparent blits and an inside-frame pen otherwise
        // than its own device does.
        "emf-monochrome-pattern", "wmf-monochrome-pattern", "emf-brush-origin", "wmf-brush-origin",
        "emf-transparent-blit", "emf-mask-blit", "emf-parallelogram-blit", "wmf-parallelogram-blit",
        "emf-wide-pens",
        // It makes no pen of an extended-pen record shorter than 64 bytes (one with no style
        // entries takes 52) and the wrong pen of a longer one, so that its lines come out thin
        // and black.
        "emf-ext-pens", "emf-path-strokes", "emf-path-flatten-and-widen", "emf-arrow-heads"};
    return names;
}

/// Files that Windows, as Wine gives it, draws otherwise than the calls ask, as Windows itself
/// draws them.
const std::set<std::string>& wineDrawingDepartures() {
    static const std::set<std::string> names = {
        // It fills a rectangle or ellipse of a path under a turned world as an upright box of two
        // of its corners, where Windows turns and shears the figure with the world.
        "emf-turned-paths",
        // It draws a parallelogram blit as a black upright box from the first corner to the
        // fourth, where Windows maps the source onto the parallelogram.
        "emf-parallelogram-blit", "wmf-parallelogram-blit"};
    return names;
}

bool recorderDeparts(const std::string& name) { return wineRecorderDepartures().count(name) != 0; }
bool playerDeparts(const std::string& name) { return winePlayerDepartures().count(name) != 0; }
bool drawingDeparts(const std::string& name) { return wineDrawingDepartures().count(name) != 0; }
/// Whether Windows playing its own recording of a file stands for something other than the scene.
bool departs(const std::string& name) { return recorderDeparts(name) || playerDeparts(name); }

int allowed(const Tolerance& t) { return int(t.share * kCorpusWidth * kCorpusHeight); }

int ink(const Canvas& c) { return c.width() * c.height() - c.count(RGB(255, 255, 255)); }

std::string fileName(const CorpusScene& scene, MetafileKind kind) {
    return (kind == MetafileKind::Enhanced ? "emf-" : "wmf-") + scene.name;
}

/// The file of the scene drawn directly, kept beside the picture that its recording played.
std::string drawnName(const std::string& name) { return name + "-drawn.ppm"; }

std::filesystem::path corpusFolder(const std::filesystem::path& build) {
    return build / "pictures" / "corpus";
}

/// The build folder of the other system's run of this test, in the same source tree.
std::filesystem::path otherBuild() {
#if defined(FIGENG_WIN32_NATIVE)
    return std::filesystem::path(FIGENG_SOURCE_DIR) / "build" / "default";
#else
    return std::filesystem::path(FIGENG_SOURCE_DIR) / "build" / "windows";
#endif
}

// ---- Pictures as plain files, readable on both systems --------------------------------------------

void savePixels(const Canvas& c, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << c.width() << ' ' << c.height() << "\n255\n";
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const COLORREF v = c.at(x, y);
            const char rgb[] = {char(GetRValue(v)), char(GetGValue(v)), char(GetBValue(v))};
            out.write(rgb, 3);
        }
}

/// A picture saved by `savePixels`, drawn onto a new canvas; none when there is no such file.
std::unique_ptr<Canvas> loadPixels(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, depth = 0;
    if (!(in >> magic >> width >> height >> depth) || magic != "P6" || width != kCorpusWidth ||
        height != kCorpusHeight)
        return nullptr;
    in.get();
    auto c = std::make_unique<Canvas>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char rgb[3]{};
            in.read(reinterpret_cast<char*>(rgb), 3);
            SetPixelV(c->dc(), x, y, RGB(rgb[0], rgb[1], rgb[2]));
        }
    return in ? std::move(c) : nullptr;
}

void saveBytes(const std::vector<uint8_t>& bytes, const std::filesystem::path& path) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> loadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// ---- Recording and playing -----------------------------------------------------------------------

HENHMETAFILE recordEnhanced(const CorpusScene& scene) {
    const RECT frame = frameOfPixels(kCorpusWidth, kCorpusHeight);
    return record(scene.draw, &frame);
}

/// The scene as a Windows metafile, made by the system's conversion of its enhanced recording.
std::vector<uint8_t> recordWindows(const CorpusScene& scene) {
    const HENHMETAFILE enhanced = recordEnhanced(scene);
    if (!enhanced) return {};
    HDC screen = GetDC(nullptr);
    std::vector<uint8_t> bits(GetWinMetaFileBits(enhanced, 0, nullptr, MM_ANISOTROPIC, screen));
    if (!bits.empty()) GetWinMetaFileBits(enhanced, UINT(bits.size()), bits.data(), MM_ANISOTROPIC, screen);
    ReleaseDC(nullptr, screen);
    DeleteEnhMetaFile(enhanced);
    return bits;
}

bool playEnhancedBytes(const std::vector<uint8_t>& bits, const Canvas& c) {
    const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bits.size()), bits.data());
    if (!metafile) return false;
    const bool played = playOver(c, metafile) != FALSE;
    DeleteEnhMetaFile(metafile);
    return played;
}

/// Plays a Windows metafile whose window is the picture's size over the whole canvas.
bool playWindowsBytes(const std::vector<uint8_t>& bits, const Canvas& c) {
    const HMETAFILE metafile = SetMetaFileBitsEx(UINT(bits.size()), bits.data());
    if (!metafile) return false;
    const int saved = SaveDC(c.dc());
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(c.dc(), c.width(), c.height(), nullptr);
    const bool played = PlayMetaFile(c.dc(), metafile) != FALSE;
    RestoreDC(c.dc(), saved);
    DeleteMetaFile(metafile);
    return played;
}

std::vector<uint8_t> recordedBytes(const CorpusScene& scene, MetafileKind kind) {
    if (kind == MetafileKind::Windows) return recordWindows(scene);
    const HENHMETAFILE metafile = recordEnhanced(scene);
    if (!metafile) return {};
    std::vector<uint8_t> bits = bitsOf(metafile);
    DeleteEnhMetaFile(metafile);
    return bits;
}

bool playBytes(const std::vector<uint8_t>& bits, MetafileKind kind, const Canvas& c) {
    return kind == MetafileKind::Enhanced ? playEnhancedBytes(bits, c) : playWindowsBytes(bits, c);
}

std::vector<std::pair<const CorpusScene*, MetafileKind>> corpus() {
    std::vector<std::pair<const CorpusScene*, MetafileKind>> out;
    for (const CorpusScene& scene : corpusScenes()) {
        out.emplace_back(&scene, MetafileKind::Enhanced);
        if (scene.kinds == Kinds::Both) out.emplace_back(&scene, MetafileKind::Windows);
    }
    return out;
}

void expectAlike(const Canvas& expected, const Canvas& actual, Fidelity fidelity, const Tolerance& t,
                 const std::string& what) {
    const int off = misplaced(expected, actual, t.reach);
    EXPECT_LE(off, allowed(t)) << what << ": " << off << " pixels misplaced\n"
                               << actual.art(0, 0, kCorpusWidth, 32);
    if (fidelity == Fidelity::Text) {
        const int a = ink(expected), b = ink(actual);
        EXPECT_TRUE(3 * std::abs(a - b) <= std::max(a, b)) << what << ": ink " << b << " against " << a;
    }
}

// ---- The tests -----------------------------------------------------------------------------------

TEST(RecordedCorpus, HoldsEveryKindOfMetafileForEachScene) { EXPECT_GE(corpus().size(), 150u); }

/// The functions of a Windows metafile's records, in order.
std::vector<uint16_t> functionsOf(const std::vector<uint8_t>& bits) {
    std::vector<uint16_t> out;
    for (size_t at = 18; at + 6 <= bits.size();) {
        uint32_t words = 0;
        uint16_t function = 0;
        std::memcpy(&words, bits.data() + at, 4);
        std::memcpy(&function, bits.data() + at + 4, 2);
        out.push_back(function);
        if (words < 3) break;
        at += size_t(words) * 2;
    }
    return out;
}

TEST(RecordedCorpus, WindowsMetafilesKeepRegionPaintingAsRegionRecords) {
    // FillRgn and FrameRgn become a region object each, painted and deleted; not boxes.
    for (const CorpusScene& scene : corpusScenes()) {
        if (scene.name != "fill-and-frame-region") continue;
        const std::vector<uint16_t> functions = functionsOf(recordWindows(scene));
        const auto count = [&](uint16_t f) { return std::count(functions.begin(), functions.end(), f); };
        EXPECT_EQ(count(0x06FF), 2);  // regions
        EXPECT_EQ(count(0x0228), 1);  // fill
        EXPECT_EQ(count(0x0429), 1);  // frame
        EXPECT_EQ(count(0x041B), 0);  // no rectangles
    }
}

TEST(RecordedCorpus, EachRecordingPlaysAsTheSceneDrawsDirectly) {
    const std::filesystem::path folder = corpusFolder(FIGENG_BINARY_DIR);
    std::filesystem::create_directories(folder);
    for (const auto& [scene, kind] : corpus()) {
        const std::string name = fileName(*scene, kind);
        Canvas direct(kCorpusWidth, kCorpusHeight), played(kCorpusWidth, kCorpusHeight);
        scene->draw(direct.dc());
        const std::vector<uint8_t> bits = recordedBytes(*scene, kind);
        ASSERT_FALSE(bits.empty()) << name;
        EXPECT_TRUE(playBytes(bits, kind, played)) << name;
        // A scene that drew nothing would prove nothing.
        EXPECT_GT(ink(direct), 20) << name;
#if defined(FIGENG_WIN32_NATIVE)
        if (!departs(name))
#endif
            expectAlike(direct, played, scene->fidelity, sameSystem(scene->fidelity), name);
        saveBytes(bits, folder / (name + (kind == MetafileKind::Enhanced ? ".emf" : ".wmf")));
        savePixels(played, folder / (name + ".ppm"));
        savePixels(direct, folder / drawnName(name));
        savePicture(played, "corpus-" + name);
    }
}

#if !defined(FIGENG_WIN32_NATIVE)
void putU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    std::memcpy(bytes.data() + offset, &value, 4);
}

/// An enhanced recording with the masks of its mask blits written as Windows writes them: by
/// palette indices, a bare header and no colour table. Counts the records rewritten.
std::vector<uint8_t> masksByIndex(const std::vector<uint8_t>& bits, int& rewritten) {
    constexpr uint32_t kMaskBlt = 78;
    constexpr size_t kUsage = 108, kInfoAt = 112, kInfoSize = 116, kBitsAt = 120, kBitsSize = 124;
    constexpr uint32_t kHeader = sizeof(BITMAPINFOHEADER), kTable = 2 * sizeof(RGBQUAD), kPaletteIndices = 2;
    std::vector<uint8_t> out;
    for (const RecordAt& at : recordsOf(bits)) {
        std::vector<uint8_t> record(bits.begin() + long(at.offset), bits.begin() + long(at.offset + at.size));
        if (at.type == kMaskBlt && at.size > kBitsSize && u32At(record, kInfoSize) == kHeader + kTable &&
            u32At(record, kBitsAt) == u32At(record, kInfoAt) + kHeader + kTable &&
            u32At(record, kBitsAt) + u32At(record, kBitsSize) == at.size) {
            const size_t table = u32At(record, kInfoAt) + kHeader;
            record.erase(record.begin() + long(table), record.begin() + long(table + kTable));
            putU32(record, 4, at.size - kTable);
            putU32(record, kUsage, kPaletteIndices);
            putU32(record, kInfoSize, kHeader);
            putU32(record, kBitsAt, u32At(record, kBitsAt) - kTable);
            putU32(record, u32At(record, kInfoAt) + offsetof(BITMAPINFOHEADER, biClrUsed), 0);
            ++rewritten;
        }
        out.insert(out.end(), record.begin(), record.end());
    }
    putU32(out, 48, uint32_t(out.size()));  // the header's count of bytes
    return out;
}

TEST(RecordedCorpus, MasksGivenByPaletteIndicesAreTheirOwnBits) {
    // A mask blit's mask, as Windows records it, has no colour table: a set bit takes the
    // foreground operation, a clear one the background. Without it read so, the blits
    // would copy their source everywhere.
    for (const CorpusScene& scene : corpusScenes()) {
        if (scene.name != "mask-blit") continue;
        int rewritten = 0;
        const std::vector<uint8_t> bits =
            masksByIndex(recordedBytes(scene, MetafileKind::Enhanced), rewritten);
        ASSERT_EQ(rewritten, 2);
        Canvas direct(kCorpusWidth, kCorpusHeight), played(kCorpusWidth, kCorpusHeight);
        scene.draw(direct.dc());
        EXPECT_TRUE(playEnhancedBytes(bits, played));
        expectAlike(direct, played, scene.fidelity, sameSystem(scene.fidelity), "masks by palette indices");
    }
}
#endif

/// The folder of the pictures and recordings that Windows made, on either system.
std::filesystem::path windowsFolder() {
#if defined(FIGENG_WIN32_NATIVE)
    return corpusFolder(FIGENG_BINARY_DIR);
#else
    return corpusFolder(otherBuild());
#endif
}

TEST(RecordedCorpus, WindowsRecordingsHoldTheRecordsTheirScenesStandFor) {
    // Windows writes these kinds where our recorder writes their plain forms (extents set, runs
    // of full-size points), so that only its recordings, played on both systems, show them.
    const std::filesystem::path folder = windowsFolder();
    if (!std::filesystem::exists(folder / "emf-map-scaled-extents.emf"))
        GTEST_SKIP() << "no recordings of Windows at " << folder;
    const struct {
        const char* file;
        uint32_t type;
    } held[] = {{"emf-map-scaled-extents.emf", 31},  // viewport extents scaled
                {"emf-map-scaled-extents.emf", 32},  // window extents scaled
                {"emf-poly-polyline.emf", 90},       // runs of 16-bit points
                {"emf-polyline-to.emf", 89}};        // a 16-bit run from the pen
    for (const auto& [file, type] : held) {
        const std::vector<RecordAt> records = recordsOf(loadBytes(folder / file));
        EXPECT_TRUE(
            std::any_of(records.begin(), records.end(), [&](const RecordAt& r) { return r.type == type; }))
            << file << " holds no record of type " << type;
    }
}

TEST(RecordedCorpus, PicturesAgreeWithTheOtherSystems) {
    const std::filesystem::path other = corpusFolder(otherBuild());
    if (!std::filesystem::exists(other)) GTEST_SKIP() << "no pictures of the other system's run at " << other;
    int compared = 0;
    for (const auto& [scene, kind] : corpus()) {
        const std::string name = fileName(*scene, kind);
        Canvas here(kCorpusWidth, kCorpusHeight);
#if defined(FIGENG_WIN32_NATIVE)
        const std::unique_ptr<Canvas> ours = loadPixels(other / (name + ".ppm"));
        if (!ours) continue;
        if (departs(name))
            scene->draw(here.dc());
        else
            playBytes(recordedBytes(*scene, kind), kind, here);
        const Canvas &windows = here, &device = *ours;
#else
        // Windows playing its own recording, or where that departs, Windows drawing the scene.
        const std::unique_ptr<Canvas> theirs =
            loadPixels(other / (departs(name) ? drawnName(name) : name + ".ppm"));
        if (!theirs) continue;
        playBytes(recordedBytes(*scene, kind), kind, here);
        const Canvas &windows = *theirs, &device = here;
#endif
        ++compared;
        if (drawingDeparts(name)) continue;
        expectAlike(windows, device, scene->fidelity, acrossSystems(scene->fidelity),
                    name + (departs(name) ? " against the scene as Windows draws it" : " against Windows"));
    }
    EXPECT_EQ(compared, int(corpus().size()))
        << "pictures missing at " << other << ": its run is older than this one";
}

TEST(RecordedCorpus, RecordingsOfTheOtherSystemPlayHereAsTheSceneDraws) {
    const std::filesystem::path other = corpusFolder(otherBuild());
    if (!std::filesystem::exists(other))
        GTEST_SKIP() << "no recordings of the other system's run at " << other;
    int played = 0;
    for (const auto& [scene, kind] : corpus()) {
        const std::string name = fileName(*scene, kind);
        const std::vector<uint8_t> bits =
            loadBytes(other / (name + (kind == MetafileKind::Enhanced ? ".emf" : ".wmf")));
        if (bits.empty()) continue;
        ++played;
        // Windows's player judges our recordings wherever it plays as it draws, and its recordings
        // judge our player wherever it records as it draws.
#if defined(FIGENG_WIN32_NATIVE)
        if (playerDeparts(name) || drawingDeparts(name)) continue;
#else
        if (recorderDeparts(name)) continue;
#endif
        Canvas direct(kCorpusWidth, kCorpusHeight), theirs(kCorpusWidth, kCorpusHeight);
        scene->draw(direct.dc());
        EXPECT_TRUE(playBytes(bits, kind, theirs)) << name;
        expectAlike(direct, theirs, scene->fidelity, acrossSystems(scene->fidelity),
                    name + " recorded there");
    }
    EXPECT_EQ(played, int(corpus().size()));
}

}  // namespace
}  // namespace figeng_test
