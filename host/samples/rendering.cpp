#include "samples/rendering.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "samples/sample_document.h"
#include "viewer/engine_library.h"
#include "viewer/viewer.h"

namespace figeng::host {
namespace {

constexpr int kMinSide = 16;
constexpr int kMaxSide = 4096;

bool parseSide(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && rest == end && out >= kMinSide && out <= kMaxSide;
}

const EngineLibrary& engine() {
    static const EngineLibrary library;
    return library;
}

/// Writes the engine's clipboard copy of the whole page as an enhanced-metafile file.
std::string saveCopy(Viewer& viewer, const std::string& name, const std::string& path) {
    const HENHMETAFILE metafile = viewer.copyPage();
    if (!metafile) return "the engine made no metafile of " + name;
    const HENHMETAFILE written = CopyEnhMetaFileA(metafile, path.c_str());
    DeleteEnhMetaFile(metafile);
    if (!written) return "cannot write " + path;
    DeleteEnhMetaFile(written);
    return {};
}

/// The grey that the engine paints around the page, and the page's own white.
constexpr uint32_t kSurround = 0x404040;
constexpr uint32_t kPlainPage = 0xFFFFFF;

/// True when the picture holds nothing but the surround and the plain page: nothing was drawn on
/// the page that anyone could see. A page filled with a colour of its own is drawn, although it
/// too shows two colours only.
bool blankPage(const std::vector<uint32_t>& pixels) {
    return std::all_of(pixels.begin(), pixels.end(),
                       [](uint32_t p) { return p == kSurround || p == kPlainPage; });
}

/// Draws the open section of the viewer into path; empty or the problem. blank, when given, says
/// whether the page came out without anything visible on it.
std::string drawInto(Viewer& viewer, const ViewSettings& settings, const std::string& name,
                     const std::string& path, bool* blank) {
    if (settings.viewMode == uint32_t(ViewMode::ActualSize)) viewer.setZoom(settings.zoomPercent);
    viewer.paintPage();
    if (!viewer.hasEngine() || !viewer.showsPage()) return "the engine drew nothing of " + name;
    if (blank) *blank = blankPage(viewer.capture());
    if (hasSuffix(path, ".emf")) return saveCopy(viewer, name, path);
    if (!viewer.savePng(path)) return "cannot write " + path;
    return {};
}

/// Draws one section of a document; empty or the problem. An engine that fails is reported as
/// unplayable says when that is given, else in words of its own about name.
std::string draw(SampleDocument& document, const std::string& name, const RenderOptions& options,
                 const std::string& path, const std::string& unplayable = {}, bool* blank = nullptr) {
    const EngineLibrary& library = engine();
    if (!library.entry()) return library.error();
    const ViewSettings settings = viewSettingsOf(options);
    std::string detail;
    try {
        // Into a picture of the viewer's own: a window larger than the screen shows only its part on
        // the screen.
        Viewer viewer(library.entry(), document.store(), options.width, options.height, settings,
                      DrawTarget::Picture);
        document.openIn(viewer, uint16_t(options.section));
        return drawInto(viewer, settings, name, path, blank);
    } catch (const std::exception& error) {
        detail = std::string(" (") + error.what() + ")";
    } catch (...) {
    }
    return (unplayable.empty() ? "the engine failed while drawing " + name : unplayable) + detail;
}

/// The name of a sample's section in messages.
std::string sectionName(const Sample& sample, uint32_t section) {
    return sample.id() + (section ? " section " + std::to_string(section + 1) : "");
}

/// The document type of a metafile file's bytes: by its name, and for a Windows metafile by the
/// key that opens a placeable header.
DocumentType metafileType(const std::string& file, const std::vector<uint8_t>& bytes) {
    constexpr uint8_t kPlaceableKey[4] = {0xD7, 0xCD, 0xC6, 0x9A};
    if (hasSuffix(file, ".emf")) return DocumentType::EnhancedMetafile;
    if (bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, kPlaceableKey))
        return DocumentType::PlaceableMetafile;
    return DocumentType::Metafile;
}

}  // namespace

bool hasSuffix(std::string_view name, std::string_view lowerSuffix) {
    if (name.size() < lowerSuffix.size()) return false;
    const std::string_view end = name.substr(name.size() - lowerSuffix.size());
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) != lowerSuffix[i]) return false;
    return true;
}

bool parseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!parseSide(text.substr(0, x), w) || !parseSide(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

ViewSettings viewSettingsOf(const RenderOptions& options) {
    ViewSettings settings;
    if (options.zoomPercent) {
        settings.viewMode = uint32_t(ViewMode::ActualSize);
        settings.zoomPercent = *options.zoomPercent;
    }
    settings.draft = options.draft;
    return settings;
}

std::string unusableSection(const Sample& sample, const SampleDocument& document, uint32_t section) {
    if (!document.made()) return "the metafile of " + sample.id() + " could not be made";
    const uint16_t sections = document.sections();
    if (section < sections) return {};
    return sample.id() + " has " + std::to_string(sections) + (sections == 1 ? " section" : " sections") +
           "; section " + std::to_string(section + 1) + " is not one of them";
}

RenderAnswer renderSample(const Sample& sample, const RenderOptions& options, const std::string& path) {
    const EngineLibrary& library = engine();
    if (!library.entry()) return RenderAnswer::of(library.error());
    SampleDocument document(sample, library.entry());
    if (std::string problem = unusableSection(sample, document, options.section); !problem.empty())
        return RenderAnswer::of(problem, document.made());
    return RenderAnswer::of(draw(document, sectionName(sample, options.section), options, path));
}

RenderAnswer renderMetafileFile(const std::string& file, const RenderOptions& options,
                                const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return RenderAnswer::of("cannot read " + file + ": there is no such file", true);
    if (std::filesystem::is_directory(status))
        return RenderAnswer::of(file + " is a folder, not a metafile file", true);
    std::ifstream in(file, std::ios::binary);
    if (!in) return RenderAnswer::of("cannot read " + file);
    std::vector<uint8_t> bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return RenderAnswer::of("cannot read " + file);
    }
    if (in.bad()) return RenderAnswer::of("cannot read " + file);
    const DocumentType type = metafileType(file, bytes);
    SampleDocument document(type, std::move(bytes));
    const std::string unplayable = file + " is not a metafile that can be played";
    bool blank = false;
    const std::string problem = draw(document, file, options, path, unplayable, &blank);
    if (problem.rfind("the engine drew nothing", 0) == 0) return RenderAnswer::of(unplayable);
    if (!problem.empty()) return RenderAnswer::of(problem);
    // Zoomed, the window may show a blank part of a page drawn elsewhere.
    if (blank && !options.zoomPercent)
        return {{}, false, file + " plays, but draws nothing visible on its page"};
    return {};
}

std::string renderGallery(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the folder " + folder + ": " + error.message();
    const EngineLibrary& library = engine();
    if (!library.entry()) return library.error();
    for (const Sample& sample : allSamples()) {
        SampleDocument document(sample, library.entry());
        if (std::string problem = unusableSection(sample, document, 0); !problem.empty()) return problem;
        for (uint16_t section = 0; section < document.sections(); ++section) {
            RenderOptions options;
            options.section = section;
            const std::string name =
                sample.id() + (section ? "-" + std::to_string(section + 1) : "") + ".png";
            if (std::string problem = draw(document, sectionName(sample, section), options,
                                           (std::filesystem::path(folder) / name).string());
                !problem.empty())
                return problem;
        }
    }
    return {};
}

}  // namespace figeng::host
