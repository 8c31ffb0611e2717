#include "samples/rendering.h"

#include <charconv>
#include <filesystem>
#include <memory>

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

uint16_t sectionsOf(const DocumentBuilder& doc) {
    uint16_t n = 0;
    for (CHSectionInfo info{}; CHGetSectionInfo(doc.store(), n, &info) == CH_OK && n < 0xFFFF;) ++n;
    return n;
}

/// Draws one section; empty or the problem.
std::string draw(const Sample& sample, DocumentBuilder& doc, const RenderOptions& options,
                 const std::string& path) {
    const EngineLibrary& library = engine();
    if (!library.entry()) return library.error();
    ViewSettings settings;
    if (options.zoomPercent) {
        settings.viewMode = uint32_t(ViewMode::ActualSize);
        settings.zoomPercent = *options.zoomPercent;
    }
    settings.draft = options.draft;
    const std::string name =
        sample.id() + (options.section ? " section " + std::to_string(options.section + 1) : "");
    try {
        Viewer viewer(library.entry(), doc.store(), options.width, options.height, settings);
        viewer.open(uint16_t(options.section));
        if (settings.viewMode == uint32_t(ViewMode::ActualSize)) viewer.setZoom(settings.zoomPercent);
        viewer.paintPage();
        if (!viewer.hasEngine() || !viewer.showsPage()) return "the engine drew nothing of " + name;
        if (!viewer.savePng(path)) return "cannot write " + path;
    } catch (...) {
        return "the engine failed while drawing " + name;
    }
    return {};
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
