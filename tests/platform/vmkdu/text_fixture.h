#pragma once
// A display for the text tests: a display record and its block at 1440 units per inch, a store
// filled through the document builder, and a white canvas mapped so that 1440 units are 96
// pixels, wrapped by the core library as the display's output context.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "../win32/canvas.h"
#include "document/document_builder.h"
#include "figeng/items.h"
#include "rxcore/rxcore.h"
#include "vmkdu/vmkdu.h"

namespace figeng_test {

/// A frame that is destroyed with its owner.
struct Frame {
    DUFrameData data{};
    ~Frame() { DUDestroyFrame(&data); }
};

class TextDisplay : public ::testing::Test {
  protected:
    static constexpr uint32_t kUnits = 1440;

    TextDisplay() : canvas(480, 320) {
        block = std::make_unique<DUContext>();
        block->unitsPerInchX = block->unitsPerInchY = kUnits;
        block->unitsPerInchX2 = block->unitsPerInchY2 = kUnits;
        record = std::make_unique<DisplayRecord>();
        record->chunkStore = builder.store();
        record->duContext = block.get();
        SetMapMode(canvas.dc(), MM_ANISOTROPIC);
        SetWindowExtEx(canvas.dc(), int(kUnits), int(kUnits), nullptr);
        SetViewportExtEx(canvas.dc(), 96, 96, nullptr);
        SetBkMode(canvas.dc(), TRANSPARENT);
        device = RXCreateOutputDevice();
        output = RXCallOutput<RXOutput::WrapDeviceContext>(device, canvas.dc());
        block->outputContext = output;
        DUSetFrameStateDefaultVal(record.get(), &state);
        builder.beginSection();
    }
    ~TextDisplay() override {
        SPDestroyHandle(output);
        RXDestroyOutputDevice(device);
    }

    /// Adds a text run; returns its item id.
    uint32_t text(std::u16string_view units) {
        return builder.add(itemCode(ItemType::TextRun), [&](auto& data) {
            const figeng::host::IdSpan span = data.text(units);
            return CHChangeItem{0, span.first, span.count, 0};
        });
    }
    uint32_t item(ItemType type, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0) {
        return builder.item(itemCode(type), a, b, c);
    }
    /// Codes of the character attributes that the switch item turns on and off.
    enum class Attribute : uint32_t { Bold = 2, Italic = 3, Underline = 4 };
    uint32_t attribute(Attribute which, bool on) {
        return item(ItemType::CharAttributeSwitch, uint32_t(which), on ? 1 : 0);
    }
    /// Ends the document's items; the store is then read.
    void finish() {
        builder.endOfDocument();
        builder.endSection();
    }

    DUFrameRequest request(uint32_t textId, int32_t boxWidth, uint32_t units = kUnits) const {
        DUFrameRequest r{};
        r.record = record.get();
        r.textId = textId;
        r.lastId = 0xFFFFFFFF;
        r.boxWidth = boxWidth;
        r.boxHeight = 0;
        r.unitsX = r.unitsY = units;
        return r;
    }

    /// Lays out the text that begins at textId in a box boxWidth wide.
    void layOut(Frame& frame, uint32_t textId, int32_t boxWidth, uint32_t units = kUnits) {
        const DUFrameRequest r = request(textId, boxWidth, units);
        ASSERT_EQ(DUCreateFrame(&frame.data, &r, &state, &state, nullptr), DU_OK);
    }

    /// The width of one line of text in the frame state's font, in section units.
    int32_t widthOf(std::u16string_view units) {
        DUFont font{};
        EXPECT_EQ(DUCreateFont(record.get(), DU_FONT_FOR_OUTPUT, &state.font, &font), DU_OK);
        const int32_t width = DUGetTextWidth(record.get(), &font, units.data(), uint32_t(units.size()));
        DUDestroyFont(record.get(), &font);
        return width;
    }

    /// The characters of a frame's line, as text.
    static std::u16string charactersOf(DUFrameData& frame, uint16_t line, std::u16string_view source) {
        const DULineInfo* lines = DUGetLineInfoHnd(&frame);
        return std::u16string(source.substr(lines[line].firstChar, lines[line].charCount));
    }

    figeng::host::DocumentBuilder builder;
    std::unique_ptr<DUContext> block;
    std::unique_ptr<DisplayRecord> record;
    Canvas canvas;
    RXDEVICE device = nullptr;
    RXHANDLE output = nullptr;
    DUFrameState state{};
};

}  // namespace figeng_test
