#pragma once
// Drawing samples into PNG files through the viewer, for figview's commands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "samples/sample_document.h"
#include "samples/samples.h"
#include "viewer/viewer.h"

namespace figeng::host {

struct RenderOptions {
    int width = 880;
    int height = 680;
    /// Shown at this percent of its size; fitted whole without one.
    std::optional<uint32_t> zoomPercent;
    bool draft = false;
    /// From 0.
    uint32_t section = 0;
};

/// How a drawing went: a problem in one line (empty on success), whether it lies in what was
/// asked rather than in the drawing, and a remark worth making on success.
struct RenderAnswer {
    std::string problem;
    bool badRequest = false;
    std::string note;

    bool ok() const { return problem.empty(); }
    /// An empty problem is success.
    static RenderAnswer of(std::string problem, bool badRequest = false) {
        return {std::move(problem), badRequest, {}};
    }
};

/// Whether a file name ends in the suffix, letters in either case ("Page.EMF" ends in ".emf").
bool hasSuffix(std::string_view name, std::string_view lowerSuffix);

/// What a viewer answers for these options.
ViewSettings viewSettingsOf(const RenderOptions& options);

/// Why a section of the sample's document cannot be drawn (its metafile could not be made, or it
/// has no such section), in one line; empty when it can.
std::string unusableSection(const Sample& sample, const SampleDocument& document, uint32_t section);

/// Reads "WIDTHxHEIGHT" (or "WIDTHXHEIGHT"), each from 16 to 4096.
bool parseSize(std::string_view text, int& width, int& height);

/// Draws one section of a sample (a stored metafile too) into a PNG file, or into an enhanced metafile (the
/// engine's clipboard copy of the whole page) when path ends in .emf. A section the sample lacks is a bad
/// request.
RenderAnswer renderSample(const Sample& sample, const RenderOptions& options, const std::string& path);

/// Draws a metafile file (.emf, or .wmf with or without a placeable header) through the engine,
/// which plays it as a stored metafile. One that plays but leaves the page blank is drawn, with a
/// note that says so.
RenderAnswer renderMetafileFile(const std::string& file, const RenderOptions& options,
                                const std::string& path);

/// Draws every section of every sample into the folder: the first as <group>-<name>.png, later
/// ones as <group>-<name>-<n>.png. Empty on success, else the first problem.
std::string renderGallery(const std::string& folder);

}  // namespace figeng::host
