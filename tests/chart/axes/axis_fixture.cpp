/*
 * Backs the axis tests with a chart that finds axes in a plain list, makes titles and counts
 * logged warnings, plus readers that flatten an axis's ticks into vectors. givenValueAxis builds
 * an axis on that chart and registers it, which makes it visible to the two lookups. The chart's
 * lists hold raw pointers and own nothing, so a test must keep its axes and titles alive while the
 * chart may still look at them.
 */
#include "chart/axes/axis_fixture.h"

#include <algorithm>

#include "layout/text_label.h"

namespace figeng::testing {

using charttovect::Axis;
using kes::KSAxisTypetag;

namespace {

KSAxisTypetag partnerOf(KSAxisTypetag type) {
    switch (type) {
        case KSAxisTypetag::X1:
            return KSAxisTypetag::X2;
        case KSAxisTypetag::X2:
            return KSAxisTypetag::X1;
        case KSAxisTypetag::Y1:
            return KSAxisTypetag::Y2;
        case KSAxisTypetag::Y2:
            return KSAxisTypetag::Y1;
        case KSAxisTypetag::Z1:
            return KSAxisTypetag::Z2;
        case KSAxisTypetag::Z2:
            return KSAxisTypetag::Z1;
        default:
            return type;
    }
}

}  // namespace

Axis* FakeChart::findAxisByType(KSAxisTypetag wanted) {
    const auto found =
        std::find_if(axes.begin(), axes.end(), [wanted](Axis* a) { return a->type() == wanted; });
    return found != axes.end() ? *found : nullptr;
}

// Falls back to the other axis of the same dimension: with Y2 alone in the list, asking for Y1
// gives Y2. A type without a partner is searched for twice and ends in null.
Axis* FakeChart::getAxisByType(KSAxisTypetag wanted) {
    Axis* axis = findAxisByType(wanted);
    return axis != nullptr ? axis : findAxisByType(partnerOf(wanted));
}

std::unique_ptr<kes::BorderGlyph> FakeChart::createTitle() {
    auto title = std::make_unique<FakeTitle>(&text);
    titlesMade.push_back(title.get());
    return title;
}

int FakeChart::countWarnings(const std::string& wanted) const {
    // Whole entries are compared, prefix included, so an entry that merely contains the text is
    // not counted.
    return static_cast<int>(std::count(log.entries.begin(), log.entries.end(), "WARNING: " + wanted));
}

std::vector<double> tickValues(const Axis& axis) {
    std::vector<double> values;
    for (const auto& tick : axis.ticks()) values.push_back(tick->value);
    return values;
}

std::vector<std::string> labelTexts(const Axis& axis) {
    std::vector<std::string> texts;
    for (const auto& tick : axis.ticks()) {
        // Skipped ticks leave no gap, so an index here need not match one in tickValues.
        if (tick->labelText.isEmpty()) continue;
        std::string narrow;
        for (int32_t i = 0; i < tick->labelText.length(); ++i)
            narrow += static_cast<char>(tick->labelText.data()[i]);
        texts.push_back(narrow);
    }
    return texts;
}

std::unique_ptr<charttovect::ValueAxis> givenValueAxis(FakeChart& chart, KSAxisTypetag type, double minimum,
                                                       double maximum, double major, double minor) {
    auto axis = std::make_unique<charttovect::ValueAxis>(&chart);
    axis->setAxisType(type);
    // False marks the value as given, not automatic.
    axis->setMinimum(minimum, false);
    axis->setMaximum(maximum, false);
    axis->setMajorInterval(major, false);
    axis->setMinorInterval(minor, false);
    chart.axes.push_back(axis.get());
    return axis;
}

}  // namespace figeng::testing
