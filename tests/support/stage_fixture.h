#pragma once
// What the fixtures of the chart and diagram stages open with: a section whose facts a test sets,
// and the code of the error that a call throws.

#include <cstdint>

#include "foundation/error/exception.h"
#include "interfaces/ks_chunker_info.h"
#include "support/error_code.h"

namespace figeng::testing {

/// An upright section of fixed bounds and resolution. Numbers format to nothing unless a fixture
/// says otherwise.
class SectionFacts : public kes::KSChunkerInfo {
  public:
    RECT bounds{};
    uint32_t unitsPerInch = 1000;
    uint32_t currentItem = 0;

    uint32_t getCurrentItemId() const override { return currentItem; }
    uint32_t getDrawingFlags() const override { return 0; }
    uint32_t getNumberFormatParam1() const override { return 0; }
    uint32_t getNumberFormatParam2() const override { return 0; }
    const RECT* getSectionBounds() const override { return &bounds; }
    uint32_t getUnitsPerInchX() const override { return unitsPerInch; }
    uint32_t getUnitsPerInchY() const override { return unitsPerInch; }
    int32_t getXDirection() const override { return 1; }
    int32_t getYDirection() const override { return 1; }
    bool isFlippedX() const override { return false; }
    bool isFlippedY() const override { return false; }
    uint32_t getSectionFlags() const override { return 0; }
    const kes::Brush* getSectionBrush() const override { return nullptr; }
    kes::Palette* getPalette() const override { return nullptr; }
    uint32_t formatNumber(double, uint32_t, char16_t*, uint32_t, uint32_t*, uint32_t*) override { return 0; }
};

}  // namespace figeng::testing
