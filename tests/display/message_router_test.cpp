#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_engine.h"
#include "figeng/messages.h"
#include "foundation/error/exception.h"

namespace kes {
namespace {

/// Writes each call it receives as one line.
class RecordingController final : public DisplayController {
  public:
    explicit RecordingController(std::vector<std::string>& calls) : calls_(calls) {}

    void updateRect(const RECT* r) override { log("updateRect " + std::string(r ? "rect" : "null")); }
    void sizeChanged() override { log("sizeChanged"); }
    void getPageSize(int32_t size[2]) override {
        size[0] = 11;
        size[1] = 22;
        log("getPageSize");
    }
    void getPageOrigin(int32_t[2]) override { log("getPageOrigin"); }
    void activate(uint32_t a) override { log("activate " + std::to_string(a)); }
    bool isOverSelection(uint16_t, int16_t x, int16_t y) override {
        log("isOverSelection " + std::to_string(x) + " " + std::to_string(y));
        return true;
    }
    bool reservedQuery(void*) override { return false; }
    void reservedCommand(uint16_t, int64_t) override { log("reservedCommand"); }
    void verticalScroll(uint16_t code, uint32_t pos) override {
        log("verticalScroll " + std::to_string(code) + " " + std::to_string(pos));
    }
    void horizontalScroll(uint16_t code, uint32_t pos) override {
        log("horizontalScroll " + std::to_string(code) + " " + std::to_string(pos));
    }
    void mouseMove(uint16_t k, int16_t x, int16_t y) override { mouse("mouseMove", k, x, y); }
    void mouseWheel(int16_t d, uint16_t k, int16_t x, int16_t y) override {
        log("mouseWheel " + std::to_string(d) + " " + std::to_string(k) + " " + std::to_string(x) + " " +
            std::to_string(y));
    }
    void leftButtonDown(uint16_t k, int16_t x, int16_t y) override { mouse("leftButtonDown", k, x, y); }
    void leftButtonDoubleClick(uint16_t k, int16_t x, int16_t y) override {
        mouse("leftButtonDoubleClick", k, x, y);
    }
    void leftButtonUp(uint16_t k, int16_t x, int16_t y) override { mouse("leftButtonUp", k, x, y); }
    void rightButtonDown(uint16_t k, int16_t x, int16_t y) override { mouse("rightButtonDown", k, x, y); }
    void rightButtonDoubleClick(uint16_t k, int16_t x, int16_t y) override {
        mouse("rightButtonDoubleClick", k, x, y);
    }
    void rightButtonUp(uint16_t k, int16_t x, int16_t y) override { mouse("rightButtonUp", k, x, y); }
    void keyDown(uint32_t key, uint16_t repeat) override {
        log("keyDown " + std::to_string(key) + " " + std::to_string(repeat));
    }
    void selectAll() override { log("selectAll"); }
    uint32_t getPositionInfo(PositionRequest*) override { return 25; }
    uint32_t gotoPosition(PositionRequest*) override { return 7; }
    void paletteChanged() override { log("paletteChanged"); }
    bool queryNewPalette() override { return true; }
    void eraseBackground() override { log("eraseBackground"); }
    void setCursor() override { log("setCursor"); }

  private:
    void log(std::string s) { calls_.push_back(std::move(s)); }
    void mouse(const char* name, uint16_t k, int16_t x, int16_t y) {
        log(std::string(name) + " " + std::to_string(k) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    std::vector<std::string>& calls_;
};

class RecordingEngine final : public DisplayEngine {
  public:
    explicit RecordingEngine(DisplayRecord* record) : DisplayEngine(record) {}
    std::vector<std::string> calls;
    bool makeController = true;

    void beginWork() override { calls.push_back("beginWork"); }
    void endWork() override { calls.push_back("endWork"); }
    void backgroundStep() override { calls.push_back("backgroundStep"); }
    void onMessage1329() override { calls.push_back("onMessage1329"); }
    void onMessage1333() override { calls.push_back("onMessage1333"); }
    void optionChanged(uint32_t id) override { calls.push_back("optionChanged " + std::to_string(id)); }
    void forceRedraw() override { calls.push_back("forceRedraw"); }
    void repaint() override { calls.push_back("repaint"); }

  protected:
    std::unique_ptr<DisplayController> createDisplayController() override {
        if (!makeController) return nullptr;
        return std::make_unique<RecordingController>(calls);
    }
};

constexpr int64_t packed(int16_t low, int16_t high) {
    return int64_t(uint32_t(uint16_t(low)) | (uint32_t(uint16_t(high)) << 16));
}

TEST(MessageRouter, WindowAndHostMessagesReachTheirOperationsWithUnpackedArguments) {
    DisplayRecord record{};
    RecordingEngine engine(&record);
    engine.initialize(nullptr, false);
    struct Case {
        uint16_t message;
        uint64_t wParam;
        int64_t lParam;
        int64_t result;
        const char* call;
    };
    const Case cases[] = {
        {20, 0, 0, 0, "eraseBackground"},
        {32, 0, 0, 1, "setCursor"},
        {256, 40, packed(3, 9), 0, "keyDown 40 3"},
        {276, packed(5, 77), 1234, 0, "horizontalScroll 5 1234"},
        {277, 1, 0, 0, "verticalScroll 1 0"},
        {512, 4, packed(-30, 12), 0, "mouseMove 4 -30 12"},
        {513, 8, packed(1, 2), 0, "leftButtonDown 8 1 2"},
        {514, 0, packed(1, 2), 0, "leftButtonUp 0 1 2"},
        {515, 0, packed(1, 2), 0, "leftButtonDoubleClick 0 1 2"},
        {516, 0, packed(1, 2), 0, "rightButtonDown 0 1 2"},
        {517, 0, packed(1, 2), 0, "rightButtonUp 0 1 2"},
        {518, 0, packed(1, 2), 0, "rightButtonDoubleClick 0 1 2"},
        {522, uint64_t(packed(8, -120)), packed(10, 20), 0, "mouseWheel -120 8 10 20"},
        {785, 0, 0, 0, "paletteChanged"},
        {1329, 0, 0, 0, "onMessage1329"},
        {1333, 0, 0, 0, "onMessage1333"},
        {1376, 0, 0, 0, "updateRect null"},
        {1377, 0, 0, 0, "sizeChanged"},
        {1378, 0, 0, 0, "backgroundStep"},
        {1387, 0, 0x528A9, 0, "optionChanged 338089"},
        {1392, 1, 0, 0, "activate 1"},
        {1393, 0, 0, 0, "repaint"},
        {1394, 0, packed(6, 7), 1, "isOverSelection 6 7"},
        {1396, 0, 0, 0, "reservedCommand"},
        {2052, 0, 0, 0, "selectAll"},
        {2066, 0, 0, 0, "forceRedraw"},
    };
    for (const Case& c : cases) {
        engine.calls.clear();
        EXPECT_EQ(engine.handleMessage(c.message, c.wParam, c.lParam), c.result) << c.message;
        ASSERT_EQ(engine.calls.size(), 1u) << c.message;
        EXPECT_EQ(engine.calls[0], c.call);
    }
    RECT rect{1, 2, 3, 4};
    engine.calls.clear();
    engine.handleMessage(1390, 0, reinterpret_cast<intptr_t>(&rect));
    EXPECT_EQ(engine.calls.at(0), "updateRect rect");
    int32_t size[2] = {};
    engine.handleMessage(1388, 0, reinterpret_cast<intptr_t>(size));
    EXPECT_EQ(size[1], 22);
    EXPECT_EQ(engine.handleMessage(783, 0, 0), 1);
    EXPECT_EQ(engine.handleMessage(2087, 0, 0), 25);
    EXPECT_EQ(engine.handleMessage(2090, 0, 0), 7);
}

TEST(MessageRouter, UnknownMessagesAndMissingOutputControllersDoNothing) {
    DisplayRecord record{};
    RecordingEngine engine(&record);
    engine.initialize(nullptr, false);
    engine.calls.clear();
    // The capability query is DEProc's own: sent here it is just another window message.
    EXPECT_EQ(engine.handleMessage(uint16_t(HostMessage::QueryCapability), 1, 0), 0);
    // Without their controllers the copy and draw-to-rectangle messages fail and stay idle.
    EXPECT_EQ(engine.handleMessage(uint16_t(HostMessage::Copy), 0, 0), 0);
    EXPECT_EQ(engine.handleMessage(uint16_t(HostMessage::BeginDrawToRect), 0, 0), 0);
    EXPECT_EQ(engine.handleMessage(uint16_t(HostMessage::EndDrawToRect), 0, 0), 0);
    EXPECT_TRUE(engine.calls.empty());
}

TEST(MessageRouter, AMissingDisplayControllerFailsInitialisation) {
    DisplayRecord record{};
    RecordingEngine engine(&record);
    engine.makeController = false;
    try {
        engine.initialize(nullptr, false);
        FAIL() << "initialised without a display controller";
    } catch (const Exception& e) {
        EXPECT_EQ(e.getCode(), ERROR_CONNECTION);
    }
}

}  // namespace
}  // namespace kes
