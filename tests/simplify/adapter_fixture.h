/*
 * Google Test fixture that stands a VectToSimpleAdapter between a test and a recording sink, so
 * that a test calls a drawing operation and then compares text. The adapter holds pointers to the
 * sink, the log and the fake source facts, and all of them are members of the same fixture. Tests
 * change the public fields of the fake between calls to steer what the adapter reads. Results come
 * back through the sink's recorded lines, with the pen's and brush's descriptions shortened, and
 * through the log's entries.
 */
#pragma once
// An adapter wired to recorders, with the source's facts under the test's control.

#include <gtest/gtest.h>

#include <string>

#include "interfaces/ks_chunker_info.h"
#include "support/recorders/describe.h"
#include "support/recorders/log_recorder.h"
#include "support/recorders/simple_vect_recorder.h"
#include "vector/simplify/vect_to_simple_adapter.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/transform/transform_stack.h"

namespace figeng::testing {

/// The source's facts that the adapter reads; the section facts are not asked for.
class FakeChunkerInfo : public kes::KSChunkerInfo {
  public:
    // Symbols take their begin and end ids from here, so a test that leaves it alone sees
    // "defineSymbol 7 7".
    uint32_t currentItemId = 7;
    int32_t xDirection = 1;
    int32_t yDirection = 1;
    bool flippedX = false;
    bool flippedY = false;

    uint32_t getCurrentItemId() const override { return currentItemId; }
    uint32_t getDrawingFlags() const override { return 0; }
    uint32_t getNumberFormatParam1() const override { return 0; }
    uint32_t getNumberFormatParam2() const override { return 0; }
    const RECT* getSectionBounds() const override { return nullptr; }
    uint32_t getUnitsPerInchX() const override { return 1440; }
    uint32_t getUnitsPerInchY() const override { return 1440; }
    int32_t getXDirection() const override { return xDirection; }
    int32_t getYDirection() const override { return yDirection; }
    bool isFlippedX() const override { return flippedX; }
    bool isFlippedY() const override { return flippedY; }
    uint32_t getSectionFlags() const override { return 0; }
    const kes::Brush* getSectionBrush() const override { return nullptr; }
    kes::Palette* getPalette() const override { return nullptr; }
    uint32_t formatNumber(double, uint32_t, char16_t*, uint32_t, uint32_t*, uint32_t*) override { return 0; }
};

class AdapterTest : public ::testing::Test {
  protected:
    AdapterTest() {
        adapter.setSink(&sink);
        adapter.setLog(&log);
        adapter.setChunkerInfo(&info);
        shift.pushTranslation(100, 10);
    }

    /// The sink's lines with the test's pen and brush written P and B.
    std::string lines() const {
        // The text is compared after both substitutions, so expected strings stay valid if the
        // colours of the pen or brush change.
        std::string text = sink.text();
        replaceAll(text, describePen(&pen), "P");
        replaceAll(text, describeBrush(&brush), "B");
        return text;
    }

    static void replaceAll(std::string& text, const std::string& what, const std::string& with) {
        // The search resumes behind the inserted text, so a replacement that contains the searched
        // text cannot be replaced again. The searched text must not be empty, since an empty match
        // is found at every position and the loop would not end.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
            text.replace(at, what.size(), with);
        }
    }

    // The recorders and the fake are declared before the adapter, so they are destroyed after it
    // and its pointers to them stay valid for its whole life.
    SimpleVectRecorder sink;
    LogRecorder log;
    FakeChunkerInfo info;
    vecttosimple::VectToSimpleAdapter adapter;
    const kes::Pen pen{0x00112233, 0};
    const kes::Brush brush{0x000000FF, 0};
    /// Moves by (100, 10).
    kes::TransformStack shift;
};

}  // namespace figeng::testing
