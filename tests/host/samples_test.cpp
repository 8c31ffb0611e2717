// Every sample read by the chunk source into recorders: each section runs to its end without a
// warning, and between them the samples use every kind of drawing item.

#include "samples/samples.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "input/support/source_pipeline.h"

namespace figeng::host {
// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the namespace
// of Sample. Without it a failing parameterised test would describe its sample with a generic dump
// instead of the id.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.id(); }
}  // namespace figeng::host

namespace {

using figeng::host::allSamples;
using figeng::host::Sample;
using figeng::testing::SourcePipeline;

// Asks for index 0, 1, 2 and so on until the store refuses one: with three sections the call for
// index 3 fails and n is 3. An empty store gives 0.
uint16_t sectionCount(CHSTORE store) {
    uint16_t n = 0;
    for (CHSectionInfo info{}; CHGetSectionInfo(store, n, &info) == CH_OK;) ++n;
    return n;
}

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns one. After a failed lookup the caller still gets a number and runs on, with the failure
// already recorded.
uint32_t sectionStart(CHSTORE store, uint16_t section) {
    CHSectionInfo info{};
    EXPECT_EQ(CHGetSectionInfo(store, section, &info), CH_OK);
    return info.startItemId;
}

/// The calls that reached the recorders, by name.
std::set<std::string> callNames(const std::vector<std::string>& lines) {
    std::set<std::string> names;
    // A line such as "line(1, 2)" becomes "line". Where there is no parenthesis, find gives npos
    // and substr keeps the whole line.
    for (const std::string& line : lines) names.insert(line.substr(0, line.find('(')));
    return names;
}

class EverySample : public ::testing::TestWithParam<Sample> {};

TEST_P(EverySample, ReadsToTheEndOfEachSectionWithoutAWarning) {
    const Sample& sample = GetParam();
    uint16_t sections = 0;
    {
        // This pipeline serves only to count the sections and is gone before the first run starts.
        SourcePipeline probe;
        sample.write(probe.doc);
        sections = sectionCount(probe.doc.store());
    }
    // With no sections the loop below would check nothing and the test would pass.
    ASSERT_GE(sections, 1);
    for (uint16_t section = 0; section < sections; ++section) {
        // A fresh pipeline for each section keeps the log, the recorded calls and the lock count
        // from mixing with those of the section before.
        SourcePipeline run;
        sample.write(run.doc);
        const std::vector<kes::StepStatus> results = run.render(sectionStart(run.doc.store(), section));
        EXPECT_EQ(results.back(), kes::RESULT_DOCUMENT_FINISHED) << sample.id() << " section " << section;
        EXPECT_EQ(run.logText(), "") << sample.id() << " section " << section;
        EXPECT_GT(run.recorders.log.lines.size(), 8u) << sample.id() << " draws next to nothing";
        // Disconnect comes before the count, so a lock still open here is one that even
        // disconnecting did not release.
        run.pipeline.disconnect();
        EXPECT_EQ(run.openLocks(), 0u);
    }
}

/// The samples written into a chunk store, which the source reads.
std::vector<Sample> chunkSamples() {
    std::vector<Sample> chunked;
    for (const Sample& sample : allSamples())
        if (!sample.metafile) chunked.push_back(sample);
    return chunked;
}

INSTANTIATE_TEST_SUITE_P(Samples, EverySample, ::testing::ValuesIn(chunkSamples()),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, so two ids that differ only in '-'
                             // against '_' would clash.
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
        // Compares addresses, not contents: findSample must point into the same storage that
        // allSamples gives on each call. Two samples sharing a name would also fail in the next
        // check, as one lookup cannot return both.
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
        // The results of the runs are not checked here, only the calls they record. A sample whose
        // store reports no sections adds nothing to the set.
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
    // These must match the recorders' spelling up to the parenthesis. The list is kept by hand, so
    // a new kind of call is not demanded until it is added.
    for (const char* expected :
         {"line",          "rectangle", "roundRectangle", "ellipse",    "rotatedEllipse", "arc",
          "chord",         "pie",       "polyline",       "polygon",    "polyBezier",     "setPixel",
          "floodFill",     "drawDib",   "textFrame",      "textLabel",  "beginPath",      "drawPath",
          "beginClipPath", "resetClip", "beginGroup",     "beginSymbol"})
        EXPECT_TRUE(used.count(expected)) << expected << " is not used; used: " << all;
}

// Low byte first: 00 03 reads as 0x300. The index is unchecked, so the caller must know that at +
// 1 lies inside the vector.
uint16_t u16At(const std::vector<uint8_t>& bytes, size_t at) {
    return uint16_t(bytes[at] | bytes[at + 1] << 8);
}
uint32_t u32At(const std::vector<uint8_t>& bytes, size_t at) {
    // The high word is widened before the shift, since a uint16_t promotes to int and 0x9AC6 << 16
    // does not fit in a signed 32-bit one.
    return u16At(bytes, at) | uint32_t(u16At(bytes, at + 2)) << 16;
}

/// Where the Windows metafile starts in a stream of the type.
size_t windowsMetafileStart(DocumentType type) {
    switch (type) {
        case DocumentType::PlaceableMetafile:
            // Ten words and their checksum word: 11 * 2 bytes.
            return 22;
        case DocumentType::PrefixedMetafile:
            return 8;
        default:
            return 0;
    }
}

TEST(Samples, TheMetafileGroupStoresEachLayoutOnceWithItsHeaders) {
    const figeng::host::EngineLibrary engine;
    ASSERT_NE(engine.entry(), nullptr) << engine.error();
    // A multiset keeps duplicates, so a second sample of the same layout makes the final
    // comparison fail.
    std::multiset<DocumentType> types;
    for (const Sample& sample : allSamples()) {
        EXPECT_EQ(sample.group == "metafile", sample.metafile != nullptr) << sample.id();
        if (!sample.metafile) continue;
        types.insert(sample.metafile->type);
        const std::vector<uint8_t> bytes = sample.metafile->bytes(engine.entry());
        // Guards the fixed offsets read below, the furthest of which ends at byte 52; ASSERT stops
        // the test before a short stream is read past its end.
        ASSERT_GT(bytes.size(), 200u) << sample.id();
        if (sample.metafile->type == DocumentType::EnhancedMetafile) {
            // The header record, the signature " EMF", and the size of the whole.
            EXPECT_EQ(u32At(bytes, 0), 1u) << sample.id();
            EXPECT_EQ(u32At(bytes, 40), 0x464D4520u) << sample.id();
            EXPECT_EQ(u32At(bytes, 48), bytes.size()) << sample.id();
            continue;
        }
        if (sample.metafile->type == DocumentType::PlaceableMetafile) {
            // The key, a box from the origin, and the checksum of the ten words before it.
            EXPECT_EQ(u32At(bytes, 0), 0x9AC6CDD7u) << sample.id();
            uint16_t checksum = 0;
            for (size_t at = 0; at < 20; at += 2) checksum ^= u16At(bytes, at);
            EXPECT_EQ(u16At(bytes, 20), checksum) << sample.id();
            EXPECT_EQ(u16At(bytes, 6), 0) << sample.id();
            // The box's coordinates are signed 16-bit, so without the cast 0xFFFF would pass as
            // 65535 instead of failing as -1.
            EXPECT_GT(int16_t(u16At(bytes, 10)), 0) << sample.id();
            EXPECT_GT(int16_t(u16At(bytes, 12)), 0) << sample.id();
        }
        // A Windows metafile in memory of version 0x300, whose size in words covers the rest.
        const size_t start = windowsMetafileStart(sample.metafile->type);
        EXPECT_EQ(u16At(bytes, start), 1) << sample.id();
        EXPECT_EQ(u16At(bytes, start + 4), 0x300) << sample.id();
        // The count starts at the metafile itself and leaves out any header before it: a 1022-byte
        // placeable stream must give 500 words, for 1000 bytes after the first 22.
        EXPECT_EQ(size_t(u32At(bytes, start + 6)) * 2, bytes.size() - start) << sample.id();
    }
    EXPECT_EQ(types,
              (std::multiset<DocumentType>{DocumentType::PlaceableMetafile, DocumentType::EnhancedMetafile,
                                           DocumentType::Metafile, DocumentType::PrefixedMetafile}));
}

}  // namespace
