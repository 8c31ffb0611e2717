// figview's commands and their failures: every failure is one line on the error stream and a
// non-zero exit status.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "samples/rendering.h"
#include "samples/samples.h"

namespace {

TEST(FigviewSizes, AreWidthByHeightWithinBounds) {
    struct Case {
        const char* text;
        bool valid;
        int width, height;
    };
    for (const Case& c : std::vector<Case>{{"800x600", true, 800, 600},
                                           {"16x4096", true, 16, 4096},
                                           {"15x100", false, 0, 0},
                                           {"100x4097", false, 0, 0},
                                           {"800", false, 0, 0},
                                           {"x600", false, 0, 0},
                                           {"800x", false, 0, 0},
                                           {"800x600px", false, 0, 0},
                                           {"-800x600", false, 0, 0},
                                           {"800X600", false, 0, 0}}) {
        int width = 0, height = 0;
        EXPECT_EQ(figeng::host::parseSize(c.text, width, height), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(std::pair(width, height), std::pair(c.width, c.height)) << c.text;
        }
    }
}

TEST(FigviewRender, RefusesASectionTheSampleDoesNotHave) {
    const figeng::host::Sample* handbook = figeng::host::findSample("text-handbook");
    ASSERT_NE(handbook, nullptr);
    figeng::host::RenderOptions options;
    options.section = 3;
    EXPECT_EQ(figeng::host::renderSample(*handbook, options, "unused.png"),
              "text-handbook has 3 sections; section 4 is not one of them");
}

#if !defined(_WIN32)

struct Outcome {
    int status = -1;
    std::vector<std::string> errorLines;
    std::string output;
};

/// Runs figview with the arguments; the standard output is kept apart from the error lines.
Outcome figview(const std::string& arguments) {
    const std::string errors = std::string(FIGENG_BINARY_DIR) + "/figview-test-errors.txt";
    const std::string command = std::string(FIGENG_BINARY_DIR) + "/bin/figview " + arguments + " 2>" + errors;
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (FILE* file = std::fopen(errors.c_str(), "r")) {
        while (std::fgets(buffer, sizeof buffer, file)) run.errorLines.emplace_back(buffer);
        std::fclose(file);
    }
    return run;
}

TEST(Figview, ListsEverySampleByItsId) {
    const Outcome run = figview("list");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errorLines.empty());
    for (const figeng::host::Sample& sample : figeng::host::allSamples())
        EXPECT_NE(run.output.find(sample.id() + " "), std::string::npos) << sample.id();
}

TEST(Figview, HelpNamesTheCommands) {
    const Outcome run = figview("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* command : {"list", "render", "gallery"})
        EXPECT_NE(run.output.find(command), std::string::npos);
}

TEST(Figview, EachFailureIsOneLineAndANonZeroStatus) {
    struct Case {
        const char* arguments;
        int status;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {"", 2, "subcommand is required"},
             {"draw poster", 2, "no command is called \"draw\""},
             {"render no-such-sample -o x.png", 2, "no sample is called \"no-such-sample\""},
             {"render poster", 2, "--output is required"},
             {"render poster -o x.png --size 12x12", 2, "--size must be WIDTHxHEIGHT"},
             {"render poster -o x.png --zoom 0", 2, "--zoom"},
             {"render poster -o x.png --zoom many", 2, "--zoom"},
             {"render poster -o x.png --section 0", 2, "--section"},
             {"render poster -o x.png --bold", 2, "--bold"},
             {"render handbook -o x.png --section 4", 1, "section 4 is not one of them"},
             {"render poster -o /no-such-folder/poster.png", 1, ""},
         }) {
        const Outcome run = figview(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        ASSERT_EQ(run.errorLines.size(), 1u) << c.arguments;
        EXPECT_EQ(run.errorLines[0].rfind("figview: ", 0), 0u) << run.errorLines[0];
        EXPECT_NE(run.errorLines[0].find(c.says), std::string::npos) << run.errorLines[0];
        EXPECT_TRUE(run.output.empty()) << c.arguments;
    }
}

#endif

}  // namespace
