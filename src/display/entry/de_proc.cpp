// The engine's one entry: creates and destroys the engines kept in the host's records, answers
// the capability query, and hands every other message to the record's engine.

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

int64_t answerCapability(uint64_t query, const void* subjectPointer) {
    const uint16_t subject = subjectPointer ? *static_cast<const uint16_t*>(subjectPointer) : 0;
    const bool knownSubject = subject <= 2;
    switch (CapabilityQuery(query)) {
        case CapabilityQuery::Query1:
            return 128;
        case CapabilityQuery::EngineOffset:
            return int64_t(offsetof(DisplayRecord, engine));
        case CapabilityQuery::RecordSize:
            return int64_t(sizeof(DisplayRecord));
        case CapabilityQuery::Query4:
            return knownSubject ? 0x10006 + subject : 0;
        case CapabilityQuery::Query5:
            return 0;
        case CapabilityQuery::Query6:
            return knownSubject ? 15 : 0;
        case CapabilityQuery::Query7:
            return knownSubject ? 11 : 0;
        case CapabilityQuery::Query8:
            return knownSubject ? 0x10007 : 0;
        case CapabilityQuery::Query9:
            return 3;
        case CapabilityQuery::Query10:
            return 1;
        default:
            return 0;
    }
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
