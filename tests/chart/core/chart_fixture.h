#pragma once
// The chart stage wired to recorders, as the pipeline wires it, with a section whose facts a test
// sets.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/ks_chart_to_ks_vect.h"
#include "chart/model/data_series.h"
#include "chart/model/series_list.h"
#include "foundation/component/interface_ids.h"
#include "support/recorders/log_recorder.h"
#include "support/recorders/text_recorder.h"
#include "support/recorders/vect_recorder.h"
#include "support/stage_fixture.h"

namespace figeng::testing {

/// The section facts a chart reads; formatNumber writes formattedText and answers formattedCount
/// (which a test may set beyond the buffer, as a faulty formatter would).
class SectionInfo final : public SectionFacts {
  public:
    SectionInfo() {
        bounds = {0, 0, 1000, 600};
        currentItem = 0x00120034;
    }

    std::u16string formattedText = u"#";
    uint32_t formattedCount = 1;

    uint32_t formatNumber(double, uint32_t, char16_t* buffer, uint32_t bufferSize, uint32_t*,
                          uint32_t*) override {
        for (uint32_t i = 0; i < bufferSize; ++i) buffer[i] = formattedText[i % formattedText.size()];
        return formattedCount;
    }
};

/// The warnings logged, without their prefix.
inline std::vector<std::string> warningsOf(const LogRecorder& log) {
    std::vector<std::string> out;
    for (const std::string& entry : log.entries)
        if (entry.rfind("WARNING: ", 0) == 0) out.push_back(entry.substr(9));
    return out;
}

/// A chart stage connected to a section, a vector recorder and a text recorder.
struct ChartStage {
    ChartStage() : stage(&log, &info) {
        stage.setRequiredInterface(kes::KSCHUNKERINFO_INTERFACE_ID, kes::INTERFACE_VERSION, &section);
        stage.setUsedInterface(kes::KSVECT_INTERFACE_ID, kes::INTERFACE_VERSION, &vect);
        stage.setUsedInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION, &text);
        stage.start();
    }

    std::vector<std::string> warnings() const { return warningsOf(log); }

    LogRecorder log;
    SectionInfo section;
    VectRecorder vect;
    TextRecorder text;
    charttovect::KSChartToKSVectInfo info;
    charttovect::KSChartToKSVect stage;
};

/// A chart on its own, as the stage creates it, with its update still suspended.
struct ChartModel {
    ChartModel() : chart(&log, &section, &vect, &text, &detail) {}

    charttovect::DataSeries& addSeries(uint32_t type, std::initializer_list<double> values = {}) {
        charttovect::DataSeries& series =
            *chart.seriesList()->createSeries(uint32_t(chart.seriesList()->seriesCount()));
        if (type != 0) series.type.set(kes::KSSeriesTypetag(type));
        int32_t row = 0;
        for (double v : values) series.data().getDataPoint(row++)->setValue(v);
        return series;
    }

    std::vector<std::string> warnings() const { return warningsOf(log); }

    LogRecorder log;
    SectionInfo section;
    VectRecorder vect;
    TextRecorder text;
    kes::DetailLevel detail{100};
    charttovect::Chart chart;
};

}  // namespace figeng::testing
