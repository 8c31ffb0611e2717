/*
 * Calls the stage's SmartArt interface directly and compares what reaches a recording vector
 * output, or the error code raised. Each test makes its own Stage, which creates the component,
 * connects the recorder to it and offers the interface as diagrams. Outside a diagram a shape is
 * drawn at once. Inside one it is kept with the open presentation point and nothing is drawn, so
 * those tests read the data model instead. The log keeps growing, so tests that compare several
 * calls clear it before each.
 */
#include <gtest/gtest.h>

#include <string>

#include "diagram/data/data_model.h"
#include "diagram/ks_smart_art_to_ks_vect.h"
#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "support/recorders/vect_recorder.h"
#include "support/stage_fixture.h"
#include "vector/style/brush.h"
#include "vector/style/pen.h"
#include "vector/style/style.h"

using figeng::testing::VectRecorder;
using smartarttovect::KSSmartArtToKSVect;
using smartarttovect::KSSmartArtToKSVectInfo;

namespace {

using figeng::testing::codeOf;

kes::ShapeRecord recordAt(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The braces zero every field not set below, the adjust entries included, so the record
    // describes an unadjusted shape. The size field is filled in with the size of the structure
    // itself.
    kes::ShapeRecord r{};
    r.size = sizeof(kes::ShapeRecord);
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

// The order of the members matters. The component is made from info and asked for the interface,
// so both steps need the member above them. On destruction the component goes before the recorder
// it draws to.
struct Stage {
    KSSmartArtToKSVectInfo info;
    VectRecorder vect;
    std::unique_ptr<kes::Component> component = info.createComponent(nullptr);
    kes::KSSmartArt& diagrams = *static_cast<kes::KSSmartArt*>(
        component->getInterface(kes::KSSMARTART_INTERFACE_ID, kes::INTERFACE_VERSION));

    Stage() { component->setUsedInterface(kes::KSVECT_INTERFACE_ID, kes::INTERFACE_VERSION, &vect); }
};

}  // namespace

TEST(SingleShape, TheStageDescribesItself) {
    KSSmartArtToKSVectInfo info;
    const kes::Identifier* id = info.getIdentifier();
    ASSERT_NE(id, nullptr);
    Stage stage;
    // Asking again gives the same pointer, not a new object.
    EXPECT_EQ(stage.component->getInterface(kes::KSSMARTART_INTERFACE_ID, kes::INTERFACE_VERSION),
              static_cast<void*>(&stage.diagrams));
    // The vector interface is one the component uses, not one it offers, so asking for it gives
    // null. An unknown version of an offered interface is answered the same way, without an
    // exception.
    EXPECT_EQ(stage.component->getInterface(kes::KSVECT_INTERFACE_ID, kes::INTERFACE_VERSION), nullptr);
    EXPECT_EQ(stage.component->getInterface(kes::KSSMARTART_INTERFACE_ID, 0xF041), nullptr);
}

TEST(SingleShape, OnlyPresetCodesAndTheRectangleDraw) {
    Stage stage;
    const kes::ShapeRecord record = recordAt(10, 20, 110, 70);
    // 819 and 1006 are accepted while their neighbours 818 and 1007 are refused below, so an error
    // of one at either end of the range would show. 777 is the rectangle, which lies outside that
    // range.
    for (int32_t code : {819, 1006, 777}) {
        stage.vect.log.clear();
        EXPECT_EQ(codeOf([&] { stage.diagrams.shape(code, &record, &kes::defaultStyle(), nullptr); }),
                  kes::ErrorCode{})
            << code;
        EXPECT_FALSE(stage.vect.log.lines.empty()) << code;
    }
    for (int32_t code : {818, 1007, 771, 773, 784, 800, 989}) {
        stage.vect.log.clear();
        EXPECT_EQ(codeOf([&] { stage.diagrams.shape(code, &record, &kes::defaultStyle(), nullptr); }),
                  kes::ERROR_INVALID_STATE)
            << code;
        // Nothing may have been recorded: the refusal has to come before the first drawing call,
        // or a half drawn shape would remain in the output.
        EXPECT_TRUE(stage.vect.log.lines.empty()) << code;
    }
}

TEST(SingleShape, TheRectangleFillsThenOutlinesItsRecordAtTheRecordsOrigin) {
    Stage stage;
    const kes::ShapeRecord record = recordAt(100, 200, 300, 260);
    stage.diagrams.shape(777, &record, &kes::defaultStyle(), nullptr);
    // The default style: a white fill, then a black hairline, round the closed frame.
    const char* frame = "[(100 200) (300 200) (300 260) (100 260) (100 200)]";
    // All lines are compared, so an extra call or a swapped order fails as well.
    EXPECT_EQ(stage.vect.log.lines,
              (std::vector<std::string>{std::string("polygon(") + frame + ", no pen, brush 0 #ffffff, -)",
                                        std::string("polyline(") + frame + ", pen 0 0x0 #0, -)"}));
}

TEST(SingleShape, ACachedShapeKeepsNothingOfTheCallBefore) {
    Stage stage;
    const kes::ShapeRecord plain = recordAt(0, 0, 1000, 1000);
    kes::ShapeRecord adjusted = plain;
    // The only difference from the plain record, so a changed drawing can come from nothing else.
    adjusted.adjust[0] = {1, 5000};

    // The triangle with its apex moved, then in another style, then as at first: the last drawing
    // is the first one again.
    kes::BasicStyle red;
    red.setPen(kes::Pen(0x0000FF, 0));
    red.setBrush(kes::Brush(0x0000FF, 0));
    // The lambda returns the lines by value. The copy is needed, because the next call clears the
    // log that the earlier result came from.
    auto draw = [&](const kes::ShapeRecord& record, const kes::Style& style) {
        stage.vect.log.clear();
        stage.diagrams.shape(819, &record, &style, nullptr);
        return stage.vect.log.lines;
    };
    const std::vector<std::string> first = draw(plain, kes::defaultStyle());
    EXPECT_NE(draw(adjusted, kes::defaultStyle()), first);
    EXPECT_NE(draw(plain, red), first);
    EXPECT_EQ(draw(plain, kes::defaultStyle()), first);

    // After a filled call, a style without a fill draws as on a fresh stage.
    kes::BasicStyle outlineOnly;
    // Only a pen is set. If the fill of the red call just before stayed behind in the cached
    // shape, this drawing would have a fill that the one on the fresh stage lacks.
    outlineOnly.setPen(kes::Pen(0x00FF00, 0));
    draw(plain, red);
    Stage fresh;
    fresh.diagrams.shape(819, &plain, &outlineOnly, nullptr);
    EXPECT_EQ(draw(plain, outlineOnly), fresh.vect.log.lines);
}

TEST(SingleShape, DiagramsAreRefusedWhileNoneIsOpen) {
    Stage stage;
    kes::KSSmartArt& d = stage.diagrams;
    // All these calls go to one stage in turn. The codes differ: the begin, end and presentation
    // calls give an invalid state, while setName and setValue, which need an open element, give a
    // connection error.
    EXPECT_EQ(codeOf([&] { d.endDiagram(); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { d.beginAlgorithm(6); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { d.endShape(); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { d.setName(u"x"); }), kes::ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { d.setValue(1.0f); }), kes::ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { d.setPresentationAssocId(3); }), kes::ERROR_INVALID_STATE);
    // The shape attributes wait for a shape element and are never refused.
    EXPECT_EQ(codeOf([&] { d.setShapeRotation(900); }), kes::ErrorCode{});
    EXPECT_EQ(codeOf([&] { d.setShapeHideGeometry(true); }), kes::ErrorCode{});
    EXPECT_EQ(codeOf([&] { d.setShapeIntAttribute(7); }), kes::ErrorCode{});
    // A single shape still draws afterwards.
    const kes::ShapeRecord record = recordAt(0, 0, 50, 50);
    // This also shows that the refused calls and the waiting shape attributes do not get in the
    // way of a plain shape.
    EXPECT_EQ(codeOf([&] { d.shape(777, &record, &kes::defaultStyle(), nullptr); }), kes::ErrorCode{});
}

TEST(SingleShape, InsideADiagramAShapeBelongsToTheOpenPresentationPoint) {
    Stage stage;
    kes::KSSmartArt& d = stage.diagrams;
    const int32_t frame[4] = {1000, 2000, 5000, 4000};
    const kes::ShapeRecord record = recordAt(100, 200, 700, 500);
    d.beginDiagram(7, frame, &kes::defaultStyle());
    // The refusal leaves diagram 7 open, and the calls below go on working in it.
    EXPECT_EQ(codeOf([&] { d.beginDiagram(8, frame, nullptr); }), kes::ERROR_INVALID_STATE);
    // No open point and no shape bracket: refused, and nothing is drawn.
    EXPECT_EQ(codeOf([&] { d.shape(777, &record, &kes::defaultStyle(), nullptr); }),
              kes::ERROR_INVALID_STATE);
    EXPECT_TRUE(stage.vect.log.lines.empty());

    // An open point is not enough: while a node point is open, both the shape and the association
    // are refused, since they belong to presentation points.
    kes::DataPointRecord node{static_cast<uint32_t>(kes::DataPointKind::Node), 1, 0, 2, 3};
    d.beginDataPoint(10, &node);
    EXPECT_EQ(codeOf([&] { d.shape(777, &record, nullptr, nullptr); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { d.setPresentationAssocId(10); }), kes::ERROR_INVALID_STATE);
    d.endDataPoint(&kes::defaultStyle());

    kes::DataPointRecord presentation{static_cast<uint32_t>(kes::DataPointKind::Presentation), 0, 0, 0, 0};
    d.beginDataPoint(20, &presentation);
    d.shape(819, &record, nullptr, nullptr);
    // A presentation point holds one shape. The second is refused and the first is kept, as the
    // checks on the stored record show.
    EXPECT_EQ(codeOf([&] { d.shape(819, &record, nullptr, nullptr); }), kes::ERROR_CONNECTION);
    d.setPresentationAssocId(10);
    d.setPresentationName(u"textNode");
    kes::PresentationCustomRecord custom{};
    // The mask names the angle and the height scale only. The width scale is filled in too, but
    // must be ignored, so it stays at 1 below, while 150000 becomes 1.5.
    custom.mask = kes::PresentationCustom::Angle | kes::PresentationCustom::HeightScale;
    custom.angle = -5999;
    custom.widthScale = 250000;
    custom.heightScale = 150000;
    d.setPresentationCustomValues(&custom);
    d.endDataPoint(nullptr);
    EXPECT_TRUE(stage.vect.log.lines.empty());

    // The model is read through the concrete class, as the interface has no way to look at it. The
    // cast holds because the component was made by this class's own info object.
    const smartarttovect::PresentationNode& p =
        *static_cast<KSSmartArtToKSVect&>(*stage.component).dataDiagram()->presentationPoints().at(0);
    EXPECT_TRUE(p.hasShape);
    EXPECT_EQ(p.shapeType, 819);
    // The record is moved to its own origin: 100, 200, 700, 500 becomes 0, 0, 600, 300. The size
    // is kept and the position dropped.
    EXPECT_EQ(p.shapeRecord.left, 0);
    EXPECT_EQ(p.shapeRecord.top, 0);
    EXPECT_EQ(p.shapeRecord.right, 600);
    EXPECT_EQ(p.shapeRecord.bottom, 300);
    EXPECT_EQ(p.presentedId, 10u);
    EXPECT_EQ(p.nodeName, u"textNode");
    EXPECT_EQ(p.customAngle, 0);  // -5999 / 6000 truncates toward zero
    EXPECT_EQ(p.widthScale, 1.0f);
    EXPECT_EQ(p.heightScale, 1.5f);

    // Without a layout definition the diagram cannot end; a new rendering drops it, and plain
    // shapes draw again.
    EXPECT_EQ(codeOf([&] { d.endDiagram(); }), kes::ERROR_INVALID_STATE);
    // Dropping the diagram also destroys its points, so the reference p above must not be used
    // from here on.
    stage.component->beginExecute(true);
    EXPECT_EQ(static_cast<KSSmartArtToKSVect&>(*stage.component).dataDiagram(), nullptr);
    d.shape(777, &record, &kes::defaultStyle(), nullptr);
    EXPECT_FALSE(stage.vect.log.lines.empty());
}

TEST(SingleShape, DetailLevelComesFromTheProperty) {
    Stage stage;
    const int32_t draft = 25;
    // The property's value is the address of the number, not the number itself.
    stage.component->setProperty(kes::DETAIL_LEVEL_PROPERTY, reinterpret_cast<uintptr_t>(&draft));
    EXPECT_EQ(static_cast<KSSmartArtToKSVect&>(*stage.component).detail().level, 25);
    // A null address leaves the level as it was; it does not reset it to a default.
    stage.component->setProperty(kes::DETAIL_LEVEL_PROPERTY, 0);
    EXPECT_EQ(static_cast<KSSmartArtToKSVect&>(*stage.component).detail().level, 25);
}
