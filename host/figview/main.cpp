// figview: lists the sample documents and draws them through the engine into PNG files.
//
// Every failure ends with one line on the standard error stream and a non-zero exit status:
// 2 for a command line that asks for something that cannot be (an unknown option, sample, file or
// section, a bad value), 1 for a sample that could not be drawn or saved. A remark on a drawing
// that succeeded is one line on the error stream too, with status 0.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "figeng/version.h"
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

/// What the command line names; the command itself is asked of the parsed application.
struct Arguments {
    std::string sampleName, output, size, folder;
    std::optional<uint32_t> zoom;
    uint32_t section = 1;
    bool draft = false;
};

/// The options of the window that render and show share; verb says what is done to the section.
void addViewOptions(CLI::App& command, Arguments& args, const std::string& verb) {
    command.add_option("--size", args.size, "The window's client area in pixels, WIDTHxHEIGHT (880x680)");
    command
        .add_option("--zoom", args.zoom, "Show the page at this percent of its size instead of fitting it")
        ->check(CLI::Range(1u, 5000u));
    command.add_flag("--draft", args.draft, "Draw in draft quality");
    command.add_option("--section", args.section, "The section to " + verb + ", from 1")
        ->check(CLI::Range(1u, 65535u));
}

void addCommands(CLI::App& app, Arguments& args) {
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every command");
    app.set_version_flag("--version", "figview " FIGENG_VERSION_STRING, "Show the version and exit");

    app.add_subcommand("list", "List the samples by their ids");

    CLI::App* render =
        app.add_subcommand("render", "Draw one sample, or an .emf or .wmf file, into a PNG or an .emf file");
    render
        ->add_option("SAMPLE", args.sampleName,
                     "A sample id (as figview list shows) or its name, or an .emf or .wmf file to play")
        ->required();
    render
        ->add_option("-o,--output", args.output,
                     "The PNG file to write, or an .emf file for the engine's copy")
        ->required();
    addViewOptions(*render, args, "draw");

    CLI::App* show = app.add_subcommand("show", "Show one sample in a window (Windows)");
    show->footer(figview::kShowKeys);
    show->add_option("SAMPLE", args.sampleName, "A sample id (as figview list shows) or its name")
        ->required();
    addViewOptions(*show, args, "show");

    CLI::App* gallery = app.add_subcommand("gallery", "Draw every sample into DIR/<group>-<name>.png");
    gallery->add_option("DIR", args.folder, "The folder for the pictures; made when missing")->required();
}

/// Parses the command line; an exit status when that already ends the program (help, or an error).
std::optional<int> parse(CLI::App& app, int argc, char** argv) {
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
    } catch (const CLI::CallForVersion& version) {
        std::printf("%s\n", version.what());
        return 0;
    } catch (const CLI::ParseError& error) {
        return fail(std::string(error.what()) + " (see figview --help)", kUsageError);
    }
    return std::nullopt;
}

/// The exit status for what a command answered: an empty problem is success.
int finish(const std::string& problem) { return problem.empty() ? 0 : fail(problem); }

int finish(const figeng::host::RenderAnswer& answer) {
    if (!answer.ok()) return fail(answer.problem, answer.badRequest ? kUsageError : 1);
    if (!answer.note.empty()) std::fprintf(stderr, "figview: note: %s\n", answer.note.c_str());
    return 0;
}

int sampleNotFound(const std::string& name) {
    return fail("no sample is called \"" + name + "\" (figview list shows them)", kUsageError);
}

int show(const Arguments& args, const RenderOptions& options) {
    const figeng::host::Sample* sample = figeng::host::findSample(args.sampleName);
    if (!sample) return sampleNotFound(args.sampleName);
    return finish(figview::showSample(*sample, options));
}

int render(const Arguments& args, const RenderOptions& options) {
    using figeng::host::hasSuffix;
    if (!hasSuffix(args.output, ".png") && !hasSuffix(args.output, ".emf"))
        return fail("the output must be a .png or an .emf file, not \"" + args.output + "\"", kUsageError);
    if (hasSuffix(args.sampleName, ".emf") || hasSuffix(args.sampleName, ".wmf"))
        return finish(figeng::host::renderMetafileFile(args.sampleName, options, args.output));
    const figeng::host::Sample* sample = figeng::host::findSample(args.sampleName);
    if (!sample) {
        std::error_code error;
        if (std::filesystem::is_directory(args.sampleName, error))
            return fail(args.sampleName + " is a folder, not a sample or an .emf or .wmf file", kUsageError);
        if (std::filesystem::exists(args.sampleName, error))
            return fail(args.sampleName + " is neither a sample nor an .emf or .wmf file", kUsageError);
        return sampleNotFound(args.sampleName);
    }
    return finish(figeng::host::renderSample(*sample, options, args.output));
}

int run(const CLI::App& app, const Arguments& args) {
    if (app.got_subcommand("list")) return list();
    RenderOptions options;
    if (!args.size.empty() && !figeng::host::parseSize(args.size, options.width, options.height))
        return fail("--size must be WIDTHxHEIGHT with each from 16 to 4096, such as 800x600", kUsageError);
    options.zoomPercent = args.zoom;
    options.draft = args.draft;
    options.section = args.section - 1;
    if (app.got_subcommand("show")) return show(args, options);
    if (app.got_subcommand("render")) return render(args, options);
    return finish(figeng::host::renderGallery(args.folder));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the sample documents through the figeng engine."};
    Arguments args;
    addCommands(app, args);
    if (const std::optional<int> status = parse(app, argc, argv)) return *status;
    try {
        return run(app, args);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
