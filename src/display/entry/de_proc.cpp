// The engine's one entry: creates and destroys the engines kept in the host's records, answers
// the capability query, and hands every other message to the record's engine.

#include <cstddef>
#include <map>
#include <memory>

#include "display/entry/module_streams.h"
#include "display/vector_display_engine.h"
#include "figeng/entry.h"
#include "figeng/messages.h"
#include "figeng/requests.h"
#include "rxcore/rxcore.h"

namespace {

using kes::VectorDisplayEngine;

/// The answer to one capability query. A query bound to the subject answers value + step x
/// subject for subjects 0..2 and 0 for any other; the others answer value whatever the subject.
struct CapabilityAnswer {
    CapabilityQuery query;
    int64_t value;
    bool subjectBound = false;
    int64_t step = 0;
};

constexpr CapabilityAnswer kCapabilityAnswers[] = {
    {CapabilityQuery::Query1, 128},
    {CapabilityQuery::EngineOffset, int64_t(offsetof(DisplayRecord, engine))},
    {CapabilityQuery::RecordSize, int64_t(sizeof(DisplayRecord))},
    {CapabilityQuery::Query4, 0x10006, true, 1},
    {CapabilityQuery::Query5, 0},
    {CapabilityQuery::Query6, 15, true},
    {CapabilityQuery::Query7, 11, true},
    {CapabilityQuery::Query8, 0x10007, true},
    {CapabilityQuery::Query9, 3},
    {CapabilityQuery::Query10, 1},
};

constexpr uint16_t kLastKnownSubject = 2;

int64_t answerCapability(uint64_t query, const void* subjectPointer) {
    const uint16_t subject = subjectPointer ? *static_cast<const uint16_t*>(subjectPointer) : 0;
    const auto asked = CapabilityQuery(query);
    for (const CapabilityAnswer& answer : kCapabilityAnswers) {
        if (answer.query != asked) continue;
        if (!answer.subjectBound) return answer.value;
        return subject <= kLastKnownSubject ? answer.value + answer.step * subject : 0;
    }
    return 0;
}

/// The entry's calls under way on each living engine. The full-screen loop re-enters the entry,
/// so a destroy that comes while it runs is held back until the outermost call has returned. Each
/// engine gets a serial number, so that an engine made at the address of one destroyed during a
/// call is not taken for it.
struct EngineCalls {
    uint64_t serial = 0;
    int32_t depth = 0;
    bool destroyPending = false;
};

std::map<const VectorDisplayEngine*, EngineCalls>& engineCalls() {
    static std::map<const VectorDisplayEngine*, EngineCalls> calls;
    return calls;
}

uint64_t nextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

/// Makes an engine for the record and initialises it; an engine that fails to initialise is
/// deleted and the record left without one before the error reaches the host.
void createEngine(DisplayRecord& record, VectorDisplayEngine* source, bool drawToRect) {
    record.engine = nullptr;
    auto engine = std::make_unique<VectorDisplayEngine>(&record);
    record.engine = engine.get();
    try {
        engine->initialize(source, drawToRect);
    } catch (...) {
        record.engine = nullptr;
        throw;
    }
    // The record owns the engine from here on; deleteEngine takes it back.
    engineCalls()[engine.get()] = EngineCalls{nextSerial(), 0, false};
    record.engine = engine.release();
}

void deleteEngine(VectorDisplayEngine* engine) {
    engineCalls().erase(engine);
    std::unique_ptr<VectorDisplayEngine> doomed(engine);
    doomed.reset();
    kes::freeModuleStreams();
}

void destroyEngine(DisplayRecord& record) {
    VectorDisplayEngine* engine = record.engine;
    record.engine = nullptr;
    if (engine)
        deleteEngine(engine);
    else
        kes::freeModuleStreams();
}

int64_t beginDrawToRect(DisplayRecord& record, int64_t lParam) {
    auto* request = reinterpret_cast<DrawRequest*>(static_cast<intptr_t>(lParam));
    VectorDisplayEngine* source =
        request && request->viewingRecord ? request->viewingRecord->engine : nullptr;
    createEngine(record, source, true);
    int64_t result = 0;
    try {
        result = record.engine->handleMessage(uint16_t(HostMessage::BeginDrawToRect), 0, lParam);
    } catch (...) {
        destroyEngine(record);
        throw;
    }
    if (result == 0) destroyEngine(record);
    return result;
}

int64_t endDrawToRect(DisplayRecord& record, uint64_t wParam, int64_t lParam) {
    if (!record.engine) return 0;
    int64_t result = 0;
    try {
        result = record.engine->handleMessage(uint16_t(HostMessage::EndDrawToRect), wParam, lParam);
    } catch (...) {
        destroyEngine(record);
        throw;
    }
    destroyEngine(record);
    return result;
}

/// Hands a message to the record's engine, and destroys the engine afterwards when a destroy came
/// while the full-screen loop ran inside this call.
int64_t callEngine(DisplayRecord& record, uint16_t message, uint64_t wParam, int64_t lParam) {
    class Call {
      public:
        explicit Call(DisplayRecord& r) : record_(r), engine_(r.engine) {
            EngineCalls& calls = engineCalls()[engine_];
            serial_ = calls.serial;
            ++calls.depth;
        }
        ~Call() {
            const auto it = engineCalls().find(engine_);
            // Destroyed during the call, and perhaps replaced at the same address.
            if (it == engineCalls().end() || it->second.serial != serial_) return;
            if (--it->second.depth > 0 || !it->second.destroyPending) return;
            if (record_.engine == engine_) record_.engine = nullptr;
            deleteEngine(engine_);
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

      private:
        DisplayRecord& record_;
        VectorDisplayEngine* engine_;
        uint64_t serial_ = 0;
    } call(record);
    return record.engine->handleMessage(message, wParam, lParam);
}

int64_t withoutEngine(const DisplayRecord& record, uint16_t message, uint64_t wParam, int64_t lParam) {
    auto* window =
        static_cast<HWND>(Win32VGetHandleUserData(record.viewerWindow, uint32_t(RXUserData::WindowOrBitmap)));
    return DefWindowProcA(window, message, WPARAM(wParam), LPARAM(lParam));
}

}  // namespace

extern "C" FIGENG_EXPORT int64_t DEProc(uint16_t message, uint64_t wParam, int64_t lParam,
                                        DisplayRecord* record) {
    switch (HostMessage(message)) {
        case HostMessage::QueryCapability:
            return answerCapability(wParam, record);
        case HostMessage::Ignored1339:
        case HostMessage::Ignored1340:
            return 0;
        default:
            break;
    }
    if (!record) return 0;
    switch (HostMessage(message)) {
        case HostMessage::Create:
            createEngine(*record, nullptr, false);
            return 0;
        case HostMessage::Destroy:
            if (record->engine && record->engine->isFullScreen()) {
                engineCalls()[record->engine].destroyPending = true;
                record->engine->leaveFullScreen();
            } else {
                destroyEngine(*record);
            }
            return 0;
        case HostMessage::BeginDrawToRect:
            return beginDrawToRect(*record, lParam);
        case HostMessage::EndDrawToRect:
            return endDrawToRect(*record, wParam, lParam);
        default:
            break;
    }
    if (!record->engine) return withoutEngine(*record, message, wParam, lParam);
    return callEngine(*record, message, wParam, lParam);
}
