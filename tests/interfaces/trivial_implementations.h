#pragma once
// An implementation of each interface that does nothing, each marked final and every operation
// override: a missing pure virtual or a signature that differs from the interface fails to build.
// Each holds a probe so that a test can see its destructor run.

#include "destruction_probe.h"
#include "interfaces/ks_chart.h"
#include "interfaces/ks_chunker_info.h"
#include "interfaces/ks_document.h"
#include "interfaces/ks_smart_art.h"
#include "interfaces/ks_text.h"
#include "interfaces/ks_vector_hotspots.h"
#include "vector/ks_simple_vect.h"

namespace kes {

class TrivialChunkerInfo final : public KSChunkerInfo {
  public:
    explicit TrivialChunkerInfo(bool& destroyed) : probe_(destroyed) {}

    uint32_t getCurrentItemId() const override { return 0; }
    uint32_t getDrawingFlags() const override { return 0; }
    uint32_t getNumberFormatParam1() const override { return 0; }
    uint32_t getNumberFormatParam2() const override { return 0; }
    const RECT* getSectionBounds() const override { return &bounds_; }
    uint32_t getUnitsPerInchX() const override { return 72; }
    uint32_t getUnitsPerInchY() const override { return 72; }
    int32_t getXDirection() const override { return 1; }
    int32_t getYDirection() const override { return 1; }
    bool isFlippedX() const override { return false; }
    bool isFlippedY() const override { return false; }
    uint32_t getSectionFlags() const override { return 0; }
    const Brush* getSectionBrush() const override { return nullptr; }
    Palette* getPalette() const override { return nullptr; }
    uint32_t formatNumber(double, uint32_t, char16_t*, uint32_t, uint32_t*, uint32_t*) override { return 0; }

  private:
    RECT bounds_{};
    DestructionProbe probe_;
};

class TrivialSimpleVect final : public KSSimpleVect {
  public:
    explicit TrivialSimpleVect(bool& destroyed) : probe_(destroyed) {}

    void drawLine(int32_t, int32_t, int32_t, int32_t, const Pen*) override {}
    void drawBorder(int32_t, int32_t, int32_t, int32_t, const RectBorderStyle*) override {}
    void drawRectangle(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*) override {}
    void drawRoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const Pen*,
                       const Brush*) override {}
    void drawArc(const VArc&, const Pen*) override {}
    void drawPie(const VArc&, const Pen*, const Brush*) override {}
    void drawChord(const VArc&, const Pen*, const Brush*) override {}
    void drawCircle(int32_t, int32_t, int32_t, const Pen*, const Brush*) override {}
    void drawEllipse(int32_t, int32_t, int32_t, int32_t, const Pen*, const Brush*) override {}
    void drawPolyline(std::span<const POINT>, const Pen*) override {}
    void drawPolygon(std::span<const POINT>, const Pen*, const Brush*) override {}
    void drawPolyPolygon(std::span<const POINT>, std::span<const int32_t>, const Pen*,
                         const Brush*) override {}
    void drawTextFrame(const void*, const void*, uint32_t) override {}
    void floodFill(int32_t, int32_t, uint32_t) override {}
    void setPixel(int32_t, int32_t, uint32_t) override {}
    void drawDib(int32_t, int32_t, int32_t, int32_t, const void*, const void*, uint32_t, const void*,
                 uint32_t) override {}
    void clipPolyPolygon(std::span<const POINT>, std::span<const int32_t>, uint32_t, uint32_t) override {}
    void clipPolygon(std::span<const POINT>, uint32_t, uint32_t) override {}
    void resetClip() override {}
    Symbol* defineSymbol(const Symbol&) override { return nullptr; }
    void drawMarker(int32_t, int32_t, uint32_t, uint32_t) override {}
    void addTooltipHotspot(std::span<const POINT>, std::u16string_view) override {}
    void addBorderHotspot(std::span<const POINT>, const Pen*) override {}
    void addMarkerHotspot(std::span<const POINT>, int32_t, int32_t, uint32_t, uint32_t) override {}
    void addAnnotationHotspot(std::span<const POINT>, const RECT*, uint16_t) override {}
    void addTextFrameHotspot(std::span<const POINT>, const RECT*, const RECT*) override {}

  private:
    DestructionProbe probe_;
};

class TrivialDocument final : public KSDocument {
  public:
    explicit TrivialDocument(bool& destroyed) : probe_(destroyed) {}

    void beginDocument() override {}
    void beginSection() override {}
    void endSection() override {}
    void endDocument() override {}

  private:
    DestructionProbe probe_;
};

class TrivialVectorHotspots final : public KSVectorHotspots {
  public:
    explicit TrivialVectorHotspots(bool& destroyed) : probe_(destroyed) {}

    int32_t getHotspotCount() const override { return 0; }
    uint64_t getHotspotDrops() const override { return 0; }
    VectorHotspot* getHotspot(int32_t) const override { return nullptr; }

  private:
    DestructionProbe probe_;
};

class TrivialText final : public KSText {
  public:
    explicit TrivialText(bool& destroyed) : probe_(destroyed) {}

    TextHandle* createText(uint32_t, std::u16string_view, VRect*, const CharStyle*, uint32_t) override {
        return nullptr;
    }
    void drawText(TextHandle*, const VRect*, const CharStyle*) override {}
    void releaseText(TextHandle*) override {}
    TextFrameRecord* createFrame(uint32_t, uint32_t, float, float, uint32_t, uint32_t, float, const VRect*,
                                 VRect*, const CharStyle*) override {
        return nullptr;
    }
    void displayFrame(TextFrameRecord*, const VRect*, const CharStyle*) override {}
    void destroyFrame(TextFrameRecord*) override {}

  private:
    DestructionProbe probe_;
};

class TrivialChart final : public KSChart {
  public:
    explicit TrivialChart(bool& destroyed) : probe_(destroyed) {}

    bool beginChart() override { return true; }
    void chartType(uint32_t) override {}
    void chartSubtype(uint32_t) override {}
    void chartForm(uint32_t) override {}
    void chartOrigin(int32_t, int32_t) override {}
    void chartSize(int32_t, int32_t) override {}
    void chartBorder(const RectBorderStyle*) override {}
    void endChart() override {}
    void plotOrigin(int32_t, int32_t) override {}
    void plotSize(int32_t, int32_t) override {}
    void plotAreaBorder(const RectBorderStyle*) override {}

    void beginLegend() override {}
    void legendOrigin(int32_t, int32_t) override {}
    void legendSize(int32_t, int32_t) override {}
    void legendBorder(const RectBorderStyle*) override {}
    void legendLayout(uint32_t) override {}
    void legendEntryCount(uint32_t) override {}
    void legendPlacement(uint32_t) override {}
    void endLegend() override {}

    void beginAxis(KSAxisTypetag) override {}
    void axisFlags(uint32_t) override {}
    void axisMinimum(double) override {}
    void axisMaximum(double) override {}
    void axisMajorCount(uint32_t) override {}
    void axisMinorCount(uint32_t) override {}
    void axisMajorInterval(double) override {}
    void axisMinorInterval(double) override {}
    void axisMajorOption(uint32_t) override {}
    void axisMinorOption(uint32_t) override {}
    void axisLinePen(const Pen*) override {}
    void axisPosition(KSAxisPositiontag) override {}
    void axisMajorTick(KSChartTicktag) override {}
    void axisMinorTick(KSChartTicktag) override {}
    void axisClass(KSAxisClasstag) override {}
    void axisMajorPen(const Pen*) override {}
    void axisMinorPen(const Pen*) override {}
    void axisTextStyle(const BasicStyle*) override {}
    void axisNumberFormat(uint32_t) override {}
    void axisTextAngle(int32_t) override {}
    void axisDisplayUnits(double, bool, int32_t, const RectBorderStyle*, bool, bool, bool, uint32_t,
                          const BasicStyle*) override {}
    void endAxis() override {}
    void axisMajorGridlines(KSAxisTypetag, const Pen*) override {}
    void axisMinorGridlines(KSAxisTypetag, const Pen*) override {}
    void chartTitle(uint32_t, KSChartTitleTypetag, const GDIRECTtag*, bool, bool, const RectBorderStyle*,
                    KSHorizAligntag, KSVertAligntag, const BasicStyle*) override {}

    void beginSeries(uint32_t) override {}
    void seriesName(std::u16string_view) override {}
    void seriesType(KSSeriesTypetag) override {}
    void seriesFlags(uint32_t) override {}
    void seriesMarker(uint32_t, uint32_t, const Pen*, const Brush*) override {}
    void seriesPlotAxis(KSAxisTypetag) override {}
    void seriesCategoryAxis(KSAxisTypetag) override {}
    void seriesLabelContents(uint32_t) override {}
    void seriesFrame(const GDIRECTtag*, const RectBorderStyle*) override {}
    void seriesLabelFlags(bool, bool) override {}
    void seriesLabelOption(uint32_t) override {}
    void seriesLabelStyle(const BasicStyle*) override {}
    void seriesLabelFormat(uint32_t) override {}
    void seriesPen(const Pen*) override {}
    void seriesBrush(const Brush*) override {}
    void beginSeriesData() override {}
    void endSeriesData() override {}
    void beginSeriesLabels() override {}
    void endSeriesLabels() override {}
    void beginBubbleSizes() override {}
    void endBubbleSizes() override {}
    void endSeries() override {}

    void beginPieSplit(uint32_t, double, uint32_t, uint32_t) override {}
    void pieSplitPoint(uint32_t) override {}
    void endPieSplit() override {}

    void beginCategory() override {}
    void beginCategoryData() override {}
    void endCategoryData() override {}
    void beginCategoryNames() override {}
    void endCategoryNames() override {}
    void categoryLabelStyle(const BasicStyle*) override {}
    void endCategory() override {}

    void chartView(const uint32_t[9]) override {}
    void pieFormat(const int32_t[2], uint32_t, int32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                   const Brush*) override {}
    void candlestickFormat(const Pen*, uint32_t) override {}
    void plotWallFormat(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, const Pen*,
                        const Pen*, const Pen*, const Brush*, const Brush*, const Brush*) override {}
    void bubbleFormat(const uint32_t[2]) override {}

    void beginDataPoint() override {}
    void pointTextId(uint32_t, const BasicStyle*) override {}
    void pointText(std::u16string_view, const BasicStyle*) override {}
    void pointValue(double, std::u16string_view, const BasicStyle*) override {}
    void pointStyle(const Pen*, const Brush*) override {}
    void emptyPoint() override {}
    void endDataPoint() override {}

  private:
    DestructionProbe probe_;
};

class TrivialSmartArt final : public KSSmartArt {
  public:
    explicit TrivialSmartArt(bool& destroyed) : probe_(destroyed) {}

    void shape(int32_t, const ShapeRecord*, const Style*, TransformStack*) override {}
    void beginDiagram(int32_t, const int32_t[4], const Style*) override {}
    void endDiagram() override {}

    void beginLayoutDef(int32_t, int32_t, int32_t, int32_t, const Brush*) override {}
    void beginLayoutNode(const LayoutNodeRecord*) override {}
    void beginAlgorithm(int32_t) override {}
    void endAlgorithm() override {}
    void beginChoose() override {}
    void endChoose() override {}
    void beginIf() override {}
    void endIf() override {}
    void beginElse() override {}
    void endElse() override {}
    void beginForEach() override {}
    void endForEach() override {}
    void beginConstraint() override {}
    void endConstraint() override {}
    void beginRule() override {}
    void endRule() override {}
    void beginPresOf() override {}
    void endPresOf() override {}
    void beginShape() override {}
    void endShape() override {}
    void endLayoutNode() override {}
    void endLayoutDef() override {}

    void beginDataPoint(int32_t, const DataPointRecord*) override {}
    void endDataPoint(const Style*) override {}

    void beginColorStyle(int32_t) override {}
    void setFillColorList(int32_t, const Palette*) override {}
    void setLineColorList(int32_t, const Palette*) override {}
    void endColorStyle() override {}
    void addStyleLabel(int32_t, const Style*) override {}

    void setAlgorithmParam(int32_t, std::u16string_view) override {}
    void setName(std::u16string_view) override {}
    void setStyleLabel(std::u16string_view) override {}
    void addAxis(int32_t) override {}
    void addPointType(int32_t) override {}
    void addCount(int32_t) override {}
    void addStart(int32_t) override {}
    void addStep(int32_t) override {}
    void addHideLastTransition(bool) override {}
    void setIfArgument(int32_t) override {}
    void setIfFunction(int32_t) override {}
    void setOperator(int32_t) override {}
    void setValueInfinite() override {}
    void setIfValueHierBranch(int32_t) override {}
    void setIfValueDirection(int32_t) override {}
    void setIfValueInt(int32_t) override {}
    void setIfValueBool(bool) override {}
    void setIfValueAnimOne(int32_t) override {}
    void setIfValueAnimLevel(int32_t) override {}
    void setValue(float) override {}
    void setFor(int32_t) override {}
    void setForName(std::u16string_view) override {}
    void setRefFor(int32_t) override {}
    void setRefForName(std::u16string_view) override {}
    void setRefPointType(int32_t) override {}
    void setRefType(int32_t) override {}
    void setType(int32_t) override {}
    void setFactor(float) override {}
    void setMax(float) override {}

    void setShapeIntAttribute(int32_t) override {}
    void setShapeRotation(int32_t) override {}
    void setShapeZOrderOffset(int32_t) override {}
    void setShapeHideGeometry(bool) override {}

    void setPresentationInt1(int32_t) override {}
    void setPresentationStyleLabelId(int32_t) override {}
    void setPresentationAssocId(int32_t) override {}
    void setPresentationName(std::u16string_view) override {}
    void setPresentationInt4(int32_t) override {}
    void setPresentationInt5(int32_t) override {}
    void setPresentationCustomValues(const PresentationCustomRecord*) override {}

  private:
    DestructionProbe probe_;
};

}  // namespace kes
