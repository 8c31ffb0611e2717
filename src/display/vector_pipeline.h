#pragma once
// The display's component pipeline: chunk source, chart and diagram stage, vector-to-simple
// stage and drawing sink, with the properties they take, run one step at a time.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "figeng/display_record.h"
#include "figeng/requests.h"
#include "foundation/component/pipeline.h"
#include "foundation/io/item_id.h"
#include "win32/win32.h"

namespace kes {

class GdiLayer;
class KSChunkerInfo;
class KSVectorHotspots;

/// A property value that the components read through a pointer. The pipeline delivers only a
/// pointer that differs from the last one, so a changed value moves to the other of two slots.
template <class T>
class DeliveredValue {
  public:
    /// The address to hand over for value.
    const T* place(const T& value) {
        if (!placed_ || !same(slots_[current_], value)) {
            current_ = placed_ ? 1 - current_ : 0;
            slots_[current_] = value;
            placed_ = true;
        }
        return &slots_[current_];
    }

  private:
    static bool same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

    std::array<T, 2> slots_{};
    size_t current_ = 0;
    bool placed_ = false;
};

/// The detail levels of a finished rendering and of a draft.
inline constexpr uint32_t kFullDetail = 100;
inline constexpr uint32_t kDraftDetail = 25;

/// Owns the component descriptions and the pipeline built from them. The stages are built and
/// connected at the first render and stay connected until reset; each render starts the section
/// again from its start item.
class VectorPipeline {
  public:
    VectorPipeline(DisplayRecord* record, uint32_t startItem);
    virtual ~VectorPipeline();
    VectorPipeline(const VectorPipeline&) = delete;
    VectorPipeline& operator=(const VectorPipeline&) = delete;

    /// Starts a new rendering on layer, limited to the visible rectangle in page units (null:
    /// everything). Returns the first step's status: RESULT_MORE_TO_DO, RESULT_DOCUMENT_FINISHED,
    /// or that of the error that stopped it.
    StepStatus render(GdiLayer* layer, const RECT* visible);
    /// The next step on layer. Before the first render: ERROR_CONNECTION.
    StepStatus nextStep(GdiLayer* layer);
    void setRect(const RECT* visible);
    /// Disconnects the pipeline and forgets the interfaces found on it.
    void reset();

    /// Whether the document's stored metafile is played instead of running the pipeline.
    static bool isNativeMetafile(const DisplayRecord* record);

    /// 0..100: kFullDetail, or kDraftDetail in draft mode. A change reaches the components at the
    /// next render.
    void setDetailLevel(uint32_t level) { detailLevel_ = level; }
    uint32_t startItem() const { return startItem_; }
    void setRequest(DrawRequest* request) { request_ = request; }
    DrawRequest* request() const { return request_; }

    /// Found after the first render; null before and after reset.
    KSChunkerInfo* chunkerInfo() const { return chunkerInfo_; }
    KSVectorHotspots* hotspots() const { return hotspots_; }
    Pipeline& pipeline() { return pipeline_; }

  private:
    /// One description of each stage's components; defined with the stages.
    struct Descriptions;

    /// The middle stages, in the order the data passes them.
    enum class MiddleStage : int {
        /// Charts and diagrams become vector drawing; the rest passes by.
        Converters = 0,
        /// Vector drawing becomes simple primitives.
        Simplification = 1,
    };

    PipelineStage& stage(MiddleStage which) { return *pipeline_.getStage(static_cast<int>(which)); }
    void buildStages();

    uint32_t detailLevel_ = kFullDetail;
    DisplayRecord* record_;
    uint32_t startItem_;
    DrawRequest* request_ = nullptr;
    Pipeline pipeline_;
    KSChunkerInfo* chunkerInfo_ = nullptr;
    KSVectorHotspots* hotspots_ = nullptr;
    std::unique_ptr<Descriptions> infos_;
    bool built_ = false;
    bool pipelineConnected_ = false;
    DeliveredValue<int32_t> deliveredLevel_;
    DeliveredValue<RECT> deliveredRect_;
};

}  // namespace kes
