// figview's commands and their failures: every failure is one line on the error stream and a
// non-zero exit status.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figeng/version.h"
#include "samples/rendering.h"
#include "samples/samples.h"
#include "support/picture.h"

namespace {

// The bounds hold for each side by itself: 16 and 4096 pass, 15 and 4097 do not. Nothing may stand
// before the first number or after the second, and the x may be a capital.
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
                                           {"800X600", true, 800, 600}}) {
        int width = 0, height = 0;
        EXPECT_EQ(figeng::host::parseSize(c.text, width, height), c.valid) << c.text;
        // After a refusal only the return value counts; the test asks nothing of width and height
        // then.
        if (c.valid) {
            EXPECT_EQ(std::pair(width, height), std::pair(c.width, c.height)) << c.text;
        }
    }
}

TEST(FigviewRender, RefusesASectionTheSampleDoesNotHave) {
    const figeng::host::Sample* handbook = figeng::host::findSample("text-handbook");
    ASSERT_NE(handbook, nullptr);
    figeng::host::RenderOptions options;
    // Sections count from 0 in the options and from 1 in messages, so 3 asks for the fourth and
    // the answer speaks of section 4.
    options.section = 3;
    const figeng::host::RenderAnswer answer = figeng::host::renderSample(*handbook, options, "unused.png");
    EXPECT_EQ(answer.problem, "text-handbook has 3 sections; section 4 is not one of them");
    // Tells a request that cannot be met from a rendering that failed; on the command line the
    // same mistake ends with status 2, not 1.
    EXPECT_TRUE(answer.badRequest);
}

TEST(FigviewRender, WritesTheEnginesMetafileCopyAndPlaysMetafileFilesBack) {
    const figeng::host::Sample* poster = figeng::host::findSample("poster");
    ASSERT_NE(poster, nullptr);
    const std::string emf = std::string(FIGENG_BINARY_DIR) + "/figview-test-poster.emf";
    const std::string png = std::string(FIGENG_BINARY_DIR) + "/figview-test-poster-played.png";
    // Files left by an earlier run would let the checks below pass although nothing was written.
    std::remove(emf.c_str());
    std::remove(png.c_str());
    figeng::host::RenderOptions options;
    ASSERT_EQ(figeng::host::renderSample(*poster, options, emf).problem, "");
    FILE* file = std::fopen(emf.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // Just long enough for the signature: 40 bytes before it and its own 4.
    unsigned char header[44] = {};
    EXPECT_EQ(std::fread(header, 1, sizeof header, file), sizeof header);
    std::fclose(file);
    // An enhanced metafile: record type 1, then the signature " EMF" at byte 40.
    EXPECT_EQ(header[0], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(header + 40), 4), " EMF");
    // The file just written is the input here, so this step depends on the copy above having
    // succeeded.
    EXPECT_EQ(figeng::host::renderMetafileFile(emf, options, png).problem, "");
    FILE* picture = std::fopen(png.c_str(), "rb");
    EXPECT_NE(picture, nullptr);
    if (picture) std::fclose(picture);
}

TEST(FigviewRender, DrawsAStoredMetafileSampleAndCopiesItAgain) {
    const figeng::host::Sample* weather = figeng::host::findSample("metafile-weather");
    ASSERT_NE(weather, nullptr);
    const std::string png = std::string(FIGENG_BINARY_DIR) + "/figview-test-weather.png";
    const std::string emf = std::string(FIGENG_BINARY_DIR) + "/figview-test-weather.emf";
    std::remove(png.c_str());
    std::remove(emf.c_str());
    figeng::host::RenderOptions options;
    EXPECT_EQ(figeng::host::renderSample(*weather, options, png).problem, "");
    EXPECT_EQ(figeng::host::renderSample(*weather, options, emf).problem, "");
    // Only the presence of both files is checked here, not what they show.
    for (const std::string& path : {png, emf}) {
        FILE* file = std::fopen(path.c_str(), "rb");
        EXPECT_NE(file, nullptr) << path;
        if (file) std::fclose(file);
    }
    // The second section of a sample that has one; the message must then say "section", not
    // "sections".
    options.section = 1;
    EXPECT_EQ(figeng::host::renderSample(*weather, options, png).problem,
              "metafile-weather has 1 section; section 2 is not one of them");
}

TEST(FigviewRender, DrawsAPageLargerThanTheScreenWhole) {
    // Three times the gallery's size each way: its bottom-right quarter lies beyond any screen that
    // the tests run on, and the whole page must still come out as it does at the gallery's size.
    const figeng::host::Sample* plan = figeng::host::findSample("drawing-floor-plan");
    // A missing sample has to stop the test here, because the pointer is dereferenced below.
    ASSERT_NE(plan, nullptr);
    const std::string small = std::string(FIGENG_BINARY_DIR) + "/figview-test-plan-small.png";
    const std::string large = std::string(FIGENG_BINARY_DIR) + "/figview-test-plan-large.png";
    constexpr int kScale = 3;
    figeng::host::RenderOptions options;
    ASSERT_EQ(figeng::host::renderSample(*plan, options, small).problem, "");
    // Both sides grow by the same factor, so the page keeps its proportions and cells of the two
    // pictures can be compared one to one.
    options.width *= kScale;
    options.height *= kScale;
    ASSERT_EQ(figeng::host::renderSample(*plan, options, large).problem, "");
    const std::optional<figeng_test::Picture> s = figeng_test::readPng(small);
    const std::optional<figeng_test::Picture> l = figeng_test::readPng(large);
    // Both pictures must have been read before either optional is dereferenced.
    ASSERT_TRUE(s && l);
    ASSERT_EQ(std::pair(l->width, l->height), std::pair(s->width * kScale, s->height * kScale));

    // The page ends in the engine's grey surround at the far corner, not in untouched black.
    const uint8_t* corner = l->at(l->width - 2, l->height - 2);
    // Only the three colour channels are compared, two pixels in from the right and bottom edges.
    EXPECT_EQ(std::vector<int>(corner, corner + 3), std::vector<int>({0x40, 0x40, 0x40}));

    // Cell by cell over the page, the large page averages to the small one: the same page, only
    // larger. The surround keeps its width in pixels, so each picture's page is found first; hatches
    // and pens keep theirs too, so a cell's shade may move a little, never by half.
    const auto pageOf = [](const figeng_test::Picture& p) {
        // The surround is recognised by its exact colour; a shade one step off already counts as
        // page.
        const auto grey = [&](int x, int y) {
            const uint8_t* px = p.at(x, y);
            return px[0] == 0x40 && px[1] == 0x40 && px[2] == 0x40;
        };
        // Each side moves inwards along the middle row or column until it meets a pixel that is
        // not grey. Right and bottom are exclusive, hence the - 1 when they are tested. No side
        // passes the middle, so a picture that is grey throughout gives an empty box instead of an
        // endless walk.
        std::array<int, 4> box{0, 0, p.width, p.height};  // left, top, right, bottom
        while (box[0] < p.width / 2 && grey(box[0], p.height / 2)) ++box[0];
        while (box[1] < p.height / 2 && grey(p.width / 2, box[1])) ++box[1];
        while (box[2] > p.width / 2 && grey(box[2] - 1, p.height / 2)) --box[2];
        while (box[3] > p.height / 2 && grey(p.width / 2, box[3] - 1)) --box[3];
        return box;
    };
    const auto average = [](const figeng_test::Picture& p, const std::array<int, 4>& page, int column,
                            int row, int columns, int rows, int channel) {
        // Multiplying before dividing lets neighbouring cells share an edge and the last one end
        // exactly at the page's. With a page 790 wide and 40 columns, column 0 covers 0 to 19,
        // column 1 covers 19 to 39, and column 39 ends at 790.
        const int x0 = page[0] + (page[2] - page[0]) * column / columns;
        const int x1 = page[0] + (page[2] - page[0]) * (column + 1) / columns;
        const int y0 = page[1] + (page[3] - page[1]) * row / rows;
        const int y1 = page[1] + (page[3] - page[1]) * (row + 1) / rows;
        long sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += p.at(x, y)[channel];
        // A page smaller than the grid has cells without a pixel; the divisor of at least 1 makes
        // their average 0 instead of dividing by zero.
        return int(sum / std::max(1L, long(x1 - x0) * (y1 - y0)));
    };
    // Each page is found in its own picture, since a surround of fixed pixel width takes a smaller
    // share of the large one.
    const std::array<int, 4> smallPage = pageOf(*s), largePage = pageOf(*l);
    constexpr int kColumns = 40, kRows = 30;
    int cells = 0, differing = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // A cell is judged by its worst channel, so a change of hue counts even where the
            // overall brightness stays the same.
            int worst = 0;
            for (int channel = 0; channel < 3; ++channel)
                worst =
                    std::max(worst, std::abs(average(*s, smallPage, column, row, kColumns, kRows, channel) -
                                             average(*l, largePage, column, row, kColumns, kRows, channel)));
            ++cells;
            // The comparison adds 1 or 0. Channels run from 0 to 255, so a cell counts once a
            // channel's average is off by more than a quarter of that range: 65 counts, 64 does
            // not.
            differing += worst > 64;
        }
    // The grid has 40 * 30 = 1200 cells, so up to 60 may differ.
    EXPECT_LE(differing, cells / 20) << differing << " of " << cells << " cells differ";
}

TEST(FigviewRender, SaysInOneLineWhenAMetafileFileCannotBePlayed) {
    // A real recording of the engine's, cut short, and bytes that are no metafile at all.
    const figeng::host::Sample* poster = figeng::host::findSample("poster");
    ASSERT_NE(poster, nullptr);
    const std::string whole = std::string(FIGENG_BINARY_DIR) + "/figview-test-whole.emf";
    figeng::host::RenderOptions options;
    ASSERT_EQ(figeng::host::renderSample(*poster, options, whole).problem, "");
    std::vector<char> recorded;
    // If the file cannot be opened, recorded stays empty and the size check below stops the test.
    if (FILE* in = std::fopen(whole.c_str(), "rb")) {
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, in))
            recorded.insert(recorded.end(), buffer, buffer + n);
        std::fclose(in);
    }
    // With more than 400 bytes, the half that is kept has at least 200. The cut therefore falls
    // well behind the signature at byte 40, and the file still begins like a metafile.
    ASSERT_GT(recorded.size(), 400u);
    const std::vector<char> truncated(recorded.begin(),
                                      recorded.begin() + std::ptrdiff_t(recorded.size() / 2));
    // The text fills the first 22 bytes, its closing zero included; the rest stays zero.
    std::vector<char> garbage(200, 0);
    const char text[] = "not a metafile at all";
    std::copy(text, text + sizeof text, garbage.begin());
    for (const auto& [name, bytes] : {std::pair{"truncated", truncated}, std::pair{"garbage", garbage}}) {
        const std::string broken = std::string(FIGENG_BINARY_DIR) + "/figview-test-" + name + ".emf";
        // The file is closed again before it is played, so that all its bytes have left the
        // stream's buffer.
        FILE* file = std::fopen(broken.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        const std::string problem = figeng::host::renderMetafileFile(broken, options, "unused.png").problem;
        // Searching backwards from position 0 can only match at the start, so this demands that
        // the message begins with the path.
        EXPECT_EQ(problem.rfind(broken + " is not a metafile that can be played", 0), 0u) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << name;
    }
    // A missing file gets a message of its own, apart from the one for a file whose content is
    // wrong.
    EXPECT_EQ(figeng::host::renderMetafileFile("no-such-file.wmf", options, "unused.png").problem,
              "cannot read no-such-file.wmf: there is no such file");
}

#if !defined(_WIN32)

// What one run of figview left. The status stays -1 when the program could not be started or did
// not exit by itself, which no expected status equals. Error lines keep their newline, so
// comparisons of whole lines must include it.
struct Outcome {
    int status = -1;
    std::vector<std::string> errorLines;
    std::string output;
};

/// A path in the build folder of the running test's own, since the tests may run side by side.
std::string ownPath(const std::string& what) {
    // gtest has a current test only while one runs, so this must be called from within a test, as
    // the members of Fixtures also rely on.
    return std::string(FIGENG_BINARY_DIR) + "/figview-test-" + what + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

/// Runs figview with the arguments; the standard output is kept apart from the error lines.
Outcome figview(const std::string& arguments) {
    // The redirection empties the file at each start, so a test may run figview many times and
    // still read only the last run's lines.
    const std::string errors = ownPath("errors") + ".txt";
    // The shell that popen starts splits the arguments and applies the redirection, so one string
    // can carry a whole command line.
    const std::string command = std::string(FIGENG_BINARY_DIR) + "/bin/figview " + arguments + " 2>" + errors;
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    // The output has been read to its end by now. Closing the pipe earlier could break the
    // program's writes and change the status it exits with.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Read only after pclose has waited for the program, when the error lines are complete. The
    // buffer takes 511 characters at a time, so a longer line would count as more than one.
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
    // The space after the id keeps it from matching a longer id that begins the same way.
    for (const figeng::host::Sample& sample : figeng::host::allSamples())
        EXPECT_NE(run.output.find(sample.id() + " "), std::string::npos) << sample.id();
}

TEST(Figview, SaysTheVersionOfTheHeaders) {
    const Outcome run = figview("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errorLines.empty());
    // The macro is a string literal that joins its neighbours at compile time, so the output must
    // equal that one line exactly.
    EXPECT_EQ(run.output, "figview " FIGENG_VERSION_STRING "\n");
}

TEST(Figview, HelpNamesTheCommands) {
    const Outcome run = figview("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* command : {"list", "render", "show", "gallery"})
        EXPECT_NE(run.output.find(command), std::string::npos);
}

/// Files and folders that the command lines below name, made once in the build folder.
struct Fixtures {
    // The folder comes first because members are initialised in the order of their declaration and
    // the other paths are built from it.
    std::string folder = ownPath("files");
    std::string folderLikeMetafile = folder + "/x.emf";
    // The mixed case of the ending is deliberate: figview has to accept it as a metafile all the
    // same.
    std::string capitalised = folder + "/Good.Emf";
    std::string blank = folder + "/blank.emf";
    std::string filled = folder + "/filled.emf";
    std::string corner = folder + "/corner.emf";
    /// Files that take no byte: every write to them fails.
    std::string fullPng = folder + "/full.png";
    std::string fullEmf = folder + "/full.emf";

    Fixtures() {
        // An earlier run's folder must go first, since creating a symbolic link throws when its
        // name is already taken.
        std::filesystem::remove_all(folder);
        // Makes a folder whose name ends like a metafile's, and on the way the fixture folder that
        // everything below is written to.
        std::filesystem::create_directories(folderLikeMetafile);
        // On Linux, writing to /dev/full fails as if the disk were full. The link gives it an
        // ending that figview accepts, so the run gets as far as writing; /dev/full named directly
        // is refused for its ending.
        std::filesystem::create_symlink("/dev/full", fullPng);
        std::filesystem::create_symlink("/dev/full", fullEmf);
        figeng::host::RenderOptions options;
        const figeng::host::Sample* poster = figeng::host::findSample("poster");
        if (poster) figeng::host::renderSample(*poster, options, capitalised);
        // A valid metafile of one page with nothing on it.
        const RECT frame{0, 0, 2000, 1500};
        // The frame is in hundredths of a millimetre, so the page is 20 by 15 mm. Closing the
        // recording completes the file, and deleting the handle that this returns leaves the file
        // on the disk.
        if (HDC recording = CreateEnhMetaFileA(nullptr, blank.c_str(), &frame, nullptr))
            DeleteEnhMetaFile(CloseEnhMetaFile(recording));
        // One that fills its whole page with one colour: a page of two colours, page and
        // surround, that is not the blank one.
        if (HDC recording = CreateEnhMetaFileA(nullptr, filled.c_str(), &frame, nullptr)) {
            const HBRUSH red = CreateSolidBrush(RGB(200, 30, 30));
            // Reaches far beyond the page on every side, so no edge of it stays unpainted.
            const RECT all{-1000, -1000, 1000, 1000};
            FillRect(recording, &all, red);
            DeleteEnhMetaFile(CloseEnhMetaFile(recording));
            // The brush goes only after the recording that used it has been closed.
            DeleteObject(red);
        }
        // One with a mark in its bottom right corner alone, far from what a large zoom shows.
        if (HDC recording = CreateEnhMetaFileA(nullptr, corner.c_str(), &frame, nullptr)) {
            const HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
            // At 96 pixels to the inch the 20 by 15 mm page is about 75.6 by 56.7 pixels, so this
            // mark ends just inside its bottom right corner.
            const RECT mark{60, 45, 75, 56};
            FillRect(recording, &mark, black);
            DeleteEnhMetaFile(CloseEnhMetaFile(recording));
            DeleteObject(black);
        }
    }
};

TEST(Figview, EachFailureIsOneLineAndANonZeroStatus) {
    const Fixtures files;
    // Without these files, cases that name them would fail for another reason than the one under
    // test.
    ASSERT_TRUE(std::filesystem::is_regular_file(files.capitalised));
    ASSERT_TRUE(std::filesystem::is_regular_file(files.blank));
    struct Case {
        std::string arguments;
        int status;
        std::string says;
    };
    // Status 2 stands for a request that is wrong in itself: an unknown name, a bad option, an
    // input that cannot be read. Status 1 stands for a sound request that could not be carried
    // out, such as a picture that cannot be written.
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
             {"render handbook -o x.png --section 4", 2, "section 4 is not one of them"},
             {"render poster -o /no-such-folder/poster.png", 1, "cannot write /no-such-folder/poster.png"},
             {"render drawing-floor-plan -o /dev/full", 2, "must be a .png or an .emf file"},
             {"render drawing-floor-plan -o " + files.fullPng, 1, "cannot write " + files.fullPng},
             {"render drawing-floor-plan -o " + files.fullEmf, 1, "cannot write " + files.fullEmf},
             {"render poster -o x.jpg", 2, "must be a .png or an .emf file, not \"x.jpg\""},
             {"render poster -o x", 2, "must be a .png or an .emf file, not \"x\""},
             {"render no-such-file.emf -o x.png", 2, "cannot read no-such-file.emf: there is no such file"},
             {"render " + files.folderLikeMetafile + " -o x.png", 2, "is a folder, not a metafile file"},
             {"render " + files.folder + " -o x.png", 2, "is a folder, not a sample"},
             {"show no-such-sample", 2, "no sample is called \"no-such-sample\""},
             {"show poster", 1, "figview show needs Windows"},
         }) {
        const Outcome run = figview(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        // Must stop the test on a mismatch, since the checks below take the first line without
        // asking whether there is one.
        ASSERT_EQ(run.errorLines.size(), 1u) << c.arguments;
        // Notes are kept for runs that succeed, so a failure must not be worded as one.
        EXPECT_EQ(run.errorLines[0].find("figview: note"), std::string::npos) << run.errorLines[0];
        EXPECT_EQ(run.errorLines[0].rfind("figview: ", 0), 0u) << run.errorLines[0];
        EXPECT_NE(run.errorLines[0].find(c.says), std::string::npos) << run.errorLines[0];
        EXPECT_TRUE(run.output.empty()) << c.arguments;
    }
}

TEST(Figview, DrawsWhatItCanAndRemarksOnABlankMetafile) {
    const Fixtures files;
    const std::string png = files.folder + "/out.png";
    struct Case {
        std::string arguments;
        // The complete error lines in order, newlines included; an empty list demands silence.
        std::vector<std::string> says;
    };
    // The last two cases guard against false remarks. The filled page is one even colour and still
    // not blank, and at zoom 5000 the corner's mark lies outside the view, yet the metafile does
    // draw something. A remark judged by the visible picture alone would be wrong there.
    for (const Case& c : std::vector<Case>{
             {"render poster -o " + png + " --size 800X600", {}},
             {"render " + files.capitalised + " -o " + files.folder + "/Played.PNG", {}},
             {"render " + files.blank + " -o " + png,
              {"figview: note: " + files.blank + " plays, but draws nothing visible on its page\n"}},
             {"render " + files.filled + " -o " + png, {}},
             {"render " + files.corner + " -o " + png + " --zoom 5000", {}},
         }) {
        const Outcome run = figview(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.errorLines, c.says) << c.arguments;
        EXPECT_TRUE(run.output.empty()) << c.arguments;
    }
    // The capital ending must be accepted and the file written under exactly the name that was
    // given.
    EXPECT_TRUE(std::filesystem::is_regular_file(files.folder + "/Played.PNG"));
}

#endif

}  // namespace
