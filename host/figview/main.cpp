// figview: lists the sample documents and draws them through the engine into PNG files.
//
// Every failure ends with one line on the standard error stream and a non-zero exit status:
// 2 for a command line that cannot be used, 1 for a sample that could not be drawn or saved.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "samples/rendering.h"
#include "samples/samples.h"
#include "show_window.h"

namespace {

using figeng::host::RenderOptions;

constexpr int kUsageError = 2;

int fail(const std::string& message, int status = 1) {
    std::fprintf(stderr, "figview: %s\n", message.c_str());
    return status;
}

int list() {
    for (const figeng::host::Sample& sample : figeng::host::allSamples())
        std::printf("%-26s %.*s\n", sample.id().c_str(), int(sample.title.size()), sample.title.data());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the sample documents through the figeng engine."};
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every command");

    app.add_subcommand("list", "List the samples by their ids");

    CLI::App* render = app.add_subcommand("render", "Draw one sample into a PNG file");
    std::string sampleName, output, size;
    std::optional<uint32_t> zoom;
    uint32_t section = 1;
    bool draft = false;
    render
        ->add_option("SAMPLE", sampleName,
                     "A sample id (as figview list shows) or its name, or an .emf or .wmf file to play")
        ->required();
    render->add_option("-o,--output", output, "The PNG file to write, or an .emf file for the engine's copy")
        ->required();
    render->add_option("--size", size, "The window's client area in pixels, WIDTHxHEIGHT (880x680)");
    render->add_option("--zoom", zoom, "Show the page at this percent of its size instead of fitting it")
        ->check(CLI::Range(1u, 5000u));
    render->add_flag("--draft", draft, "Draw in draft quality");
    render->add_option("--section", section, "The section to draw, from 1")->check(CLI::Range(1u, 65535u));

    CLI::App* show = app.add_subcommand("show", "Show one sample in a window (Windows)");
    show->footer(figview::kShowKeys);
    show->add_option("SAMPLE", sampleName, "A sample id (as figview list shows) or its name")->required();
    show->add_option("--size", size, "The window's client area in pixels, WIDTHxHEIGHT (880x680)");
    show->add_option("--zoom", zoom, "Show the page at this percent of its size instead of fitting it")
        ->check(CLI::Range(1u, 5000u));
    show->add_flag("--draft", draft, "Draw in draft quality");
    show->add_option("--section", section, "The section to show, from 1")->check(CLI::Range(1u, 65535u));

    CLI::App* gallery = app.add_subcommand("gallery", "Draw every sample into DIR/<group>-<name>.png");
    std::string folder;
    gallery->add_option("DIR", folder, "The folder for the pictures; made when missing")->required();

    const auto isCommand = [&](const std::string& name) {
        for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
            if (command->get_name() == name) return true;
        return false;
    };
    if (argc > 1 && argv[1][0] != '-' && !isCommand(argv[1]))
        return fail(std::string("no command is called \"") + argv[1] + "\" (see figview --help)",
                    kUsageError);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::printf("%s", app.help("", CLI::AppFormatMode::All).c_str());
        return 0;
    } catch (const CLI::ParseError& error) {
        return fail(std::string(error.what()) + " (see figview --help)", kUsageError);
    }

    try {
        if (app.got_subcommand("list")) return list();
        RenderOptions options;
        if (!size.empty() && !figeng::host::parseSize(size, options.width, options.height))
            return fail("--size must be WIDTHxHEIGHT with each from 16 to 4096, such as 800x600",
                        kUsageError);
        options.zoomPercent = zoom;
        options.draft = draft;
        options.section = section - 1;
        if (app.got_subcommand("show")) {
            const figeng::host::Sample* sample = figeng::host::findSample(sampleName);
            if (!sample)
                return fail("no sample is called \"" + sampleName + "\" (figview list shows them)",
                            kUsageError);
            const std::string problem = figview::showSample(*sample, options);
            return problem.empty() ? 0 : fail(problem);
        }
        if (app.got_subcommand("render")) {
            const std::filesystem::path asFile(sampleName);
            const std::string extension = asFile.extension().string();
            if (extension == ".emf" || extension == ".wmf" || extension == ".EMF" || extension == ".WMF") {
                const std::string problem = figeng::host::renderMetafileFile(sampleName, options, output);
                return problem.empty() ? 0 : fail(problem);
            }
            const figeng::host::Sample* sample = figeng::host::findSample(sampleName);
            if (!sample)
                return fail("no sample is called \"" + sampleName + "\" (figview list shows them)",
                            kUsageError);
            const std::string problem = figeng::host::renderSample(*sample, options, output);
            return problem.empty() ? 0 : fail(problem);
        }
        const std::string problem = figeng::host::renderGallery(folder);
        return problem.empty() ? 0 : fail(problem);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
