#pragma once
// Drawing samples into PNG files through the viewer, for figview's commands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

/// What a viewer answers for these options.
ViewSettings viewSettingsOf(const RenderOptions& options);

/// Why a section of the sample's document cannot be drawn (its metafile could not be made, or it
/// has no such section), in one line; empty when it can.
std::string unusableSection(const Sample& sample, const SampleDocument& document, uint32_t section);

/// Reads "WIDTHxHEIGHT", each from 16 to 4096.
bool parseSize(std::string_view text, int& width, int& height);

/// Draws one section of a sample (a stored metafile too) into a PNG file, or into an enhanced metafile (the
/// engine's clipboard copy of the whole page) when path ends in .emf; empty on success, else what went wrong
/// in one line.
std::string renderSample(const Sample& sample, const RenderOptions& options, const std::string& path);

/// Draws a metafile file (.emf, or .wmf with or without a placeable header) through the engine,
/// which plays it as a stored metafile. Empty on success, else what went wrong in one line.
std::string renderMetafileFile(const std::string& file, const RenderOptions& options,
                               const std::string& path);

/// Draws every section of every sample into the folder: the first as <group>-<name>.png, later
/// ones as <group>-<name>-<n>.png. Empty on success, else the first problem.
std::string renderGallery(const std::string& folder);

}  // namespace figeng::host
