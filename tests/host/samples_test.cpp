// Every sample read by the chunk source into recorders: each section runs to its end without a
// warning, and between them the samples use every kind of drawing item.

#include "samples/samples.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "input/support/source_pipeline.h"

namespace figeng::host {
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.id(); }
}  // namespace figeng::host

namespace {

using figeng::host::allSamples;
using figeng::host::Sample;
using figeng::testing::SourcePipeline;

uint16_t sectionCount(CHSTORE store) {
    uint16_t n = 0;
    for (CHSectionInfo info{}; CHGetSectionInfo(store, n, &info) == CH_OK;) ++n;
    return n;
}

uint32_t sectionStart(CHSTORE store, uint16_t section) {
    CHSectionInfo info{};
    EXPECT_EQ(CHGetSectionInfo(store, section, &info), CH_OK);
    return info.startItemId;
}

/// The calls that reached the recorders, by name.
std::set<std::string> callNames(const std::vector<std::string>& lines) {
    std::set<std::string> names;
    for (const std::string& line : lines) names.insert(line.substr(0, line.find('(')));
    return names;
}

class EverySample : public ::testing::TestWithParam<Sample> {};

TEST_P(EverySample, ReadsToTheEndOfEachSectionWithoutAWarning) {
    const Sample& sample = GetParam();
    uint16_t sections = 0;
    {
        SourcePipeline probe;
        sample.write(probe.doc);
        sections = sectionCount(probe.doc.store());
    }
    ASSERT_GE(sections, 1);
    for (uint16_t section = 0; section < sections; ++section) {
        SourcePipeline run;
        sample.write(run.doc);
        const std::vector<uint32_t> results = run.render(sectionStart(run.doc.store(), section));
        EXPECT_EQ(results.back(), 452u) << sample.id() << " section " << section;
        EXPECT_EQ(run.logText(), "") << sample.id() << " section " << section;
        EXPECT_GT(run.recorders.log.lines.size(), 8u) << sample.id() << " draws next to nothing";
        run.pipeline.disconnect();
        EXPECT_EQ(run.openLocks(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, EverySample, ::testing::ValuesIn(allSamples().begin(), allSamples().end()),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             std::string name = info.param.id();
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(Samples, HaveUniqueIdsAndAreFoundByIdOrName) {
    std::set<std::string> ids;
    for (const Sample& sample : allSamples()) {
        static const std::set<std::string_view> groups = {"drawing", "text",    "metafile",
                                                          "chart",   "diagram", "shapes"};
        EXPECT_TRUE(groups.contains(sample.group)) << sample.id();
        EXPECT_TRUE(ids.insert(sample.id()).second) << sample.id();
        EXPECT_EQ(figeng::host::findSample(sample.id()), &sample);
        EXPECT_EQ(figeng::host::findSample(sample.name), &sample);
    }
    EXPECT_EQ(figeng::host::findSample("no-such-sample"), nullptr);
}

TEST(Samples, BetweenThemUseEveryKindOfDrawing) {
    std::set<std::string> used;
    for (const Sample& sample : allSamples()) {
        SourcePipeline probe;
        sample.write(probe.doc);
        const uint16_t sections = sectionCount(probe.doc.store());
        for (uint16_t section = 0; section < sections; ++section) {
            SourcePipeline run;
            sample.write(run.doc);
            run.render(sectionStart(run.doc.store(), section));
            const std::set<std::string> names = callNames(run.recorders.log.lines);
            used.insert(names.begin(), names.end());
        }
    }
    std::string all;
    for (const std::string& name : used) all += name + " ";
    for (const char* expected :
         {"line",      "rectangle",  "roundRectangle", "ellipse",   "rotatedEllipse", "arc",
          "chord",     "pie",        "polyline",       "polygon",   "polyBezier",     "setPixel",
          "drawDib",   "textFrame",  "textLabel",      "beginPath", "drawPath",       "beginClipPath",
          "resetClip", "beginGroup", "beginSymbol"})
        EXPECT_TRUE(used.count(expected)) << expected << " is not used; used: " << all;
}

}  // namespace
