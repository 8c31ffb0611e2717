#include "samples/rendering.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "rxcore/rxcore.h"

#include "viewer/engine_library.h"
#include "viewer/memory_stream.h"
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

uint16_t sectionsOf(const DocumentBuilder& doc) {
    uint16_t n = 0;
    for (CHSectionInfo info{}; CHGetSectionInfo(doc.store(), n, &info) == CH_OK && n < 0xFFFF;) ++n;
    return n;
}

bool endsWith(const std::string& text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

/// Writes the engine's clipboard copy of the whole page as an enhanced-metafile file.
std::string saveCopy(Viewer& viewer, const std::string& name, const std::string& path) {
    viewer.send(HostMessage::SelectAll);
    ClipboardRequest request{};
    request.format = uint32_t(ClipboardFormat::EnhancedMetafile);
    if (viewer.send(HostMessage::Copy, 0, reinterpret_cast<intptr_t>(&request)) == 0 || !request.result)
        return "the engine made no metafile of " + name;
    auto* metafile = static_cast<HENHMETAFILE>(request.result);
    HENHMETAFILE written = CopyEnhMetaFileA(metafile, path.c_str());
    DeleteEnhMetaFile(metafile);
    if (!written) return "cannot write " + path;
    DeleteEnhMetaFile(written);
    return {};
}

/// Draws the open section of the viewer into path; empty or the problem.
std::string drawInto(Viewer& viewer, const ViewSettings& settings, const std::string& name,
                     const std::string& path) {
    if (settings.viewMode == uint32_t(ViewMode::ActualSize)) viewer.setZoom(settings.zoomPercent);
    viewer.paintPage();
    if (!viewer.hasEngine() || !viewer.showsPage()) return "the engine drew nothing of " + name;
    if (endsWith(path, ".emf")) return saveCopy(viewer, name, path);
    if (!viewer.savePng(path)) return "cannot write " + path;
    return {};
}

ViewSettings settingsOf(const RenderOptions& options) {
    ViewSettings settings;
    if (options.zoomPercent) {
        settings.viewMode = uint32_t(ViewMode::ActualSize);
        settings.zoomPercent = *options.zoomPercent;
    }
    settings.draft = options.draft;
    return settings;
}

/// Draws one section; empty or the problem.
std::string draw(const Sample& sample, DocumentBuilder& doc, const RenderOptions& options,
                 const std::string& path) {
    const EngineLibrary& library = engine();
    if (!library.entry()) return library.error();
    const ViewSettings settings = settingsOf(options);
    const std::string name =
        sample.id() + (options.section ? " section " + std::to_string(options.section + 1) : "");
    try {
        Viewer viewer(library.entry(), doc.store(), options.width, options.height, settings);
        viewer.open(uint16_t(options.section));
        return drawInto(viewer, settings, name, path);
    } catch (...) {
        return "the engine failed while drawing " + name;
    }
}

/// The document type of a metafile file's bytes: by its name, and for a Windows metafile by the
/// key that opens a placeable header.
DocumentType metafileType(const std::string& file, const std::vector<uint8_t>& bytes) {
    constexpr uint8_t kPlaceableKey[4] = {0xD7, 0xCD, 0xC6, 0x9A};
    if (endsWith(file, ".emf")) return DocumentType::EnhancedMetafile;
    if (bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, kPlaceableKey))
        return DocumentType::PlaceableMetafile;
    return DocumentType::Metafile;
}

}  // namespace

bool parseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!parseSide(text.substr(0, x), w) || !parseSide(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

std::string renderSample(const Sample& sample, const RenderOptions& options, const std::string& path) {
    DocumentBuilder doc;
    sample.write(doc);
    const uint16_t sections = sectionsOf(doc);
    if (options.section >= sections)
        return sample.id() + " has " + std::to_string(sections) + (sections == 1 ? " section" : " sections") +
               "; section " + std::to_string(options.section + 1) + " is not one of them";
    return draw(sample, doc, options, path);
}

std::string renderMetafileFile(const std::string& file, const RenderOptions& options,
                               const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const EngineLibrary& library = engine();
    if (!library.entry()) return library.error();
    const ViewSettings settings = settingsOf(options);
    const DocumentType type = metafileType(file, bytes);
    MemoryStream stream(std::move(bytes));
    DocumentBuilder doc;
    try {
        Viewer viewer(library.entry(), doc.store(), options.width, options.height, settings);
        viewer.record().documentType = uint16_t(type);
        viewer.record().documentStream = &stream;
        RXSetOutputDeviceKind(viewer.context().outputDevice, RXDeviceKind::MetafilePlayback);
        viewer.open(0);
        const std::string problem = drawInto(viewer, settings, file, path);
        return problem.empty() || problem.rfind("the engine drew nothing", 0) != 0
                   ? problem
                   : file + " is not a metafile that can be played";
    } catch (const std::exception& error) {
        return file + " is not a metafile that can be played (" + error.what() + ")";
    } catch (...) {
        return file + " is not a metafile that can be played";
    }
}

std::string renderGallery(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the folder " + folder + ": " + error.message();
    for (const Sample& sample : allSamples()) {
        DocumentBuilder doc;
        sample.write(doc);
        const uint16_t sections = sectionsOf(doc);
        for (uint16_t section = 0; section < sections; ++section) {
            RenderOptions options;
            options.section = section;
            const std::string name =
                sample.id() + (section ? "-" + std::to_string(section + 1) : "") + ".png";
            if (std::string problem =
                    draw(sample, doc, options, (std::filesystem::path(folder) / name).string());
                !problem.empty())
                return problem;
        }
    }
    return {};
}

}  // namespace figeng::host
