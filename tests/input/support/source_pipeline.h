#pragma once
// A real pipeline from the chunk source to recorders, over a document made with the builder.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/document_builder.h"
#include "figeng/display_record.h"
#include "figeng/items.h"
#include "figeng/records/document.h"
#include "foundation/component/interface_ids.h"
#include "foundation/component/pipeline.h"
#include "foundation/error/exception.h"
#include "input/source/chunker_to_mixed.h"
#include "support/recorders/recording_sink.h"

namespace figeng::testing {

/// A section header of the given bounds, 1000 units per inch, white background.
inline records::SectionHeaderRecord pageHeader(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                               uint32_t flags = 0) {
    records::SectionHeaderRecord header{};
    header.left = left;
    header.top = top;
    header.right = right;
    header.bottom = bottom;
    header.unitsPerInchX = header.unitsPerInchY = 1000;
    header.flags = flags;
    header.backgroundColour = 0xFFFFFF;
    return header;
}

constexpr uint32_t code(ItemType type) { return itemCode(type); }

class SourcePipeline {
  public:
    explicit SourcePipeline(RecordingSinkInfo::Offers offers = {}) : sinkInfo_(recorders, offers) {
        pipeline.getFirstStage()->addComponent(sourceInfo_);
        pipeline.getLastStage()->addComponent(sinkInfo_);
    }

    /// Connects on the first call, then runs one rendering to its end (at most maxSteps steps) and
    /// gives the result of every step in order.
    std::vector<kes::StepStatus> render(uint32_t startItem = 0, int maxSteps = 1000) {
        if (!connected_) connect(startItem);
        std::vector<kes::StepStatus> results{pipeline.executeFirst()};
        while (results.back() == kes::RESULT_MORE_TO_DO && int(results.size()) < maxSteps)
            results.push_back(pipeline.executeNext());
        return results;
    }

    /// Opens a section with the page header.
    void beginPage(const records::SectionHeaderRecord& header) {
        doc.beginSection();
        doc.sectionHeader(header);
    }

    /// Ends the document and its section, and renders it to its end, which must finish the document.
    void endPageAndRender() {
        doc.endOfDocument();
        doc.endSection();
        EXPECT_EQ(render().back(), kes::RESULT_DOCUMENT_FINISHED) << logText();
    }

    /// Connects, then sends the chart messages to chart in place of the recorders.
    void useChart(kes::KSChart* chart, uint32_t startItem = 0) {
        if (!connected_) connect(startItem);
        source().setUsedInterface(kes::KSCHART_INTERFACE_ID, kes::INTERFACE_VERSION, chart);
    }

    uint32_t openLocks() const {
        uint32_t count = 0;
        CHGetOpenLockCount(doc.store(), &count);
        return count;
    }

    std::string logText() const {
        std::string out;
        if (const char16_t* text = pipeline.getLogText())
            for (; *text; ++text) out += *text < 128 ? char(*text) : '?';
        return out;
    }

    chunkertomixed::ChunkerToMixed& source() const {
        return static_cast<chunkertomixed::ChunkerToMixed&>(
            *pipeline.getFirstStage()->getComponents().front());
    }

    host::DocumentBuilder doc;
    Recorders recorders;
    kes::Pipeline pipeline;
    DisplayRecord record{};

  private:
    void connect(uint32_t startItem) {
        startItem_ = startItem;
        record.chunkStore = doc.store();
        pipeline.setProperty(kes::START_ITEM_PROPERTY, reinterpret_cast<uint64_t>(&startItem_));
        pipeline.setProperty(kes::CHUNK_CONTEXT_PROPERTY, reinterpret_cast<uint64_t>(&record));
        pipeline.connect();
        connected_ = true;
    }

    chunkertomixed::ChunkerToMixedInfo sourceInfo_;
    RecordingSinkInfo sinkInfo_;
    uint32_t startItem_ = 0;
    bool connected_ = false;
};

}  // namespace figeng::testing
