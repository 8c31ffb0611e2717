// The work of building, laying out and drawing a chart grows in proportion to its points.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "chart/series/pie_geometry.h"
#include "chart_fixture.h"
#include "interfaces/ks_text.h"

namespace figeng::testing {
namespace {

using Clock = std::chrono::steady_clock;
using kes::KSAxisTypetag;

constexpr uint32_t kColumnChart = 2;
constexpr uint32_t kStackedSubtype = 0x41;
constexpr uint32_t kClustered3DSubtype = 0x22;

/// Text on one line, ten units a character and twenty high, at a constant cost per call (the
/// shared recorder keeps every call, so that its own work would grow faster than the chart's).
class PlainText : public kes::KSText {
  public:
    kes::TextHandle* createText(uint32_t, std::u16string_view text, kes::VRect* box, const kes::CharStyle*,
                                uint32_t) override {
        auto handle = std::make_unique<Handle>();
        handle->text.assign(text);
        handle->record.text = handle->text.data();
        handle->record.length = static_cast<uint32_t>(text.size());
        handle->record.width = static_cast<int32_t>(10 * handle->record.length);
        handle->record.height = 20;
        if (box != nullptr) box->setSize(handle->record.width, handle->record.height);
        kes::TextHandle* record = &handle->record;
        handles_.emplace(record, std::move(handle));
        return record;
    }
    void drawText(kes::TextHandle*, const kes::VRect*, const kes::CharStyle*) override {}
    void releaseText(kes::TextHandle* text) override { handles_.erase(text); }
    kes::TextFrameRecord* createFrame(uint32_t, uint32_t, float, float, uint32_t, uint32_t, float,
                                      const kes::VRect*, kes::VRect*, const kes::CharStyle*) override {
        return nullptr;
    }
    void displayFrame(kes::TextFrameRecord*, const kes::VRect*, const kes::CharStyle*) override {}
    void destroyFrame(kes::TextFrameRecord*) override {}

  private:
    struct Handle {
        kes::TextHandle record{};
        std::u16string text;
    };
    std::unordered_map<kes::TextHandle*, std::unique_ptr<Handle>> handles_;
};

/// A column chart of the given subtype: n named categories on X1 and `series` series of n values.
void columnChart(int32_t n, uint32_t subtype, int32_t series) {
    LogRecorder log;
    SectionInfo section;
    VectRecorder vect;
    vect.recording = false;
    PlainText text;
    charttovect::KSChartToKSVectInfo info;
    charttovect::KSChartToKSVect stage(&log, &info);
    stage.setRequiredInterface(kes::KSCHUNKERINFO_INTERFACE_ID, kes::INTERFACE_VERSION, &section);
    stage.setUsedInterface(kes::KSVECT_INTERFACE_ID, kes::INTERFACE_VERSION, &vect);
    stage.setUsedInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION, &text);
    stage.start();
    kes::KSChart& c = stage;
    c.beginChart();
    c.chartType(kColumnChart);
    c.chartSubtype(subtype);
    c.beginAxis(KSAxisTypetag::X1);
    c.axisClass(kes::KSAxisClasstag::Category);
    for (int32_t i = 0; i < n; ++i) {
        const std::u16string name = u"C" + std::u16string(1, char16_t(u'a' + i % 26));
        c.pointText(name, nullptr);
    }
    c.endAxis();
    c.beginAxis(KSAxisTypetag::Y1);
    c.axisClass(kes::KSAxisClasstag::Value);
    c.endAxis();
    for (int32_t k = 0; k < series; ++k) {
        c.beginSeries(static_cast<uint32_t>(k));
        c.beginSeriesData();
        for (int32_t i = 0; i < n; ++i) c.pointValue(1 + (i * 7 + k) % 13, {}, nullptr);
        c.endSeriesData();
        c.endSeries();
    }
    c.endChart();
    stage.stop();
}

/// The shortest of three runs, in seconds.
double fastestOf(const std::function<void(int32_t)>& work, int32_t n) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const Clock::time_point start = Clock::now();
        work(n);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

TEST(ChartGrowth, TenTimesThePointsTakeAboutTenTimesTheTime) {
    struct Case {
        const char* name;
        int32_t n;
        std::function<void(int32_t)> work;
    };
    const Case cases[] = {
        {"category labels", 4000, [](int32_t n) { columnChart(n, 0, 1); }},
        {"stack sums", 4000, [](int32_t n) { columnChart(n, kStackedSubtype, 3); }},
        // Every column is a box whose faces the figure set takes once each.
        {"figure set of 3-D columns", 1000, [](int32_t n) { columnChart(n, kClustered3DSubtype, 2); }},
        {"3-D pie slices in drawing order", 50000,
         [](int32_t n) {
             std::vector<float> mids(static_cast<size_t>(n));
             for (size_t i = 0; i < mids.size(); ++i) mids[i] = static_cast<float>(i % 6283) / 1000.0F;
             EXPECT_EQ(charttovect::orderPieSolids(mids).size(), mids.size());
         }},
    };
    for (const Case& test : cases) {
        const double small = fastestOf(test.work, test.n);
        const double large = fastestOf(test.work, 10 * test.n);
        // Linear work grows tenfold and n log n a little more; quadratic work would grow a
        // hundredfold. The allowance absorbs the noise of short runs on a busy machine.
        EXPECT_LT(large, 30 * small + 0.05) << test.name << ": " << small << " s, then " << large << " s";
    }
}

}  // namespace
}  // namespace figeng::testing
