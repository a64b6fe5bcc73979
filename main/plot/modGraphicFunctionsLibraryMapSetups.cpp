/*
 * Sets up and draws the maps of the plot window. Each entry point chooses which of the current
 * records the filler may see, has the description filled, and then draws it in 2D or hands it to
 * the 3D viewer, ending a printer document afterwards. Entry points that replace records take the
 * inputs by value, so the caller's set keeps its own. The answer tells whether the picture is
 * complete. New sample maps after their filling, and stored maps throughout, go on past failing
 * steps; elsewhere errors reach the caller.
 */
#include "main/plot/modGraphicFunctionsLibrarySetups.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/clsSpatialMapper.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

using plot::drawing::ArrayOf;
using plot::drawing::Required;
using plot::drawing::ShowTheCanvas;

namespace {

// Which records a map content gives its filler: the current ones or fresh empty ones.
struct RecordChoice {
  // True passes the current record on, false a fresh empty one; for basis, false means 0.
  bool risk, ecological, remedial, basis;
  // Index leaves the decision to the current prior support flag, while No and Yes fix it whatever
  // that flag says.
  enum { No, Yes, Index } prior;
};

RecordChoice BlockMapRecords(long content) {
  using R = RecordChoice;
  switch (content) {
  case 17:
  case 9:
    return {true, true, true, true, R::No};
  case 33:
    // Differs from the row above only in the risk parameters, which stay empty.
    return {false, true, true, true, R::No};
  case 23:
  case 24:
    return {false, false, true, false, R::Yes};
  case 30:
  case 31:
    return {false, false, true, false, R::Index};
  case 10:
  case 39:
    return {true, true, true, true, R::Index};
  // A content without a row of its own lands here and sees none of the current records, so a new
  // map that needs them has to be given a case.
  default: // 8, 37, 14
    return {false, false, false, false, R::No};
  }
}

// What is not chosen becomes an empty record rather than a null pointer, because
// FillMapDescription requires a remedial design even for maps that have no use for one.
void GiveRecords(MapFillerInputs &in, const CurrentRecords &current, const RecordChoice &choice) {
  in.riskParameters = choice.risk ? current.risk : std::make_shared<clsRiskParameters>();
  in.ecologicalRiskParameters =
      choice.ecological ? current.ecological : std::make_shared<clsEcologicalRiskParameters>();
  in.remedialDesign = choice.remedial ? current.remedial : std::make_shared<clsRemedialDesign>();
  in.ecologicalDecisionBasis = choice.basis ? current.decisionBasis : 0;
  in.priorSupport =
      choice.prior == RecordChoice::Yes || (choice.prior == RecordChoice::Index && current.priorSupport);
}

// Step 6 of every map: a picture drawn on the printer ends its document.
void EndDocumentOnThePrinter(const clsMapStructure &map) {
  // A description without a canvas has no document to end.
  if (map.PictureBox)
    plot::drawing::EndDocumentIfPrinter(*map.PictureBox);
}

bool DrawsIn3D(const MapDrawing &drawing) {
  // The window is part of the test because the viewer belongs to it; code on the 3D path therefore
  // uses plotWindow without checking again.
  return drawing.show3DView && !drawing.twoDimensionalOnly && drawing.plotWindow;
}

// Call only after DrawsIn3D has answered true, since plotWindow is not tested here.
void ShowThe3DViewer(const MapDrawing &drawing) {
  drawing.plotWindow->SetOxel3D1Visible(true);
  drawing.plotWindow->SetGraphicsPictureBoxVisible(false);
}

// Draws the filled description: in 2D on the canvas (draw2D, which answers whether the
// picture is complete), or, when the 3D view is asked for, hands it to the 3D viewer over
// the grid that gridOf gives (asked for only then).
template <class Draw2D, class GridOf>
bool DrawIn2DOr3D(clsMapStructure &map, const MapDrawing &drawing, long content, bool estimatedValues,
                  Draw2D &&draw2D, GridOf &&gridOf) {
  if (!DrawsIn3D(drawing)) {
    // Called even when plotWindow is null, as it may be for a 2D map.
    ShowTheCanvas(drawing.plotWindow);
    return draw2D();
  }
  ShowThe3DViewer(drawing);
  // The viewer shows every sample, whichever layer the map was filled for.
  map.SamplesDrawn.reset();
  // Asked for after the 2D branch has returned, so a map without any grid can still be drawn flat.
  const std::shared_ptr<clsGeospatialParameters> grid = gridOf();
  // The estimatedValues flag arrives there as drawBlocks: a data map shows its samples with the
  // blocks switched off.
  HandOffToMorvelView(content, *drawing.plotWindow, map, estimatedValues, Required(grid),
                      Required(drawing.samples));
  return true;
}

// A range of 0 takes the other box's range, or 1.
void OneBlockAxis(double minimum, double maximum, double otherMinimum, double otherMaximum, double &begin,
                  double &size) {
  begin = minimum;
  size = maximum - minimum;
  // A block needs an extent, so only a range of exactly 0 is replaced.
  if (size != 0)
    return;
  if (otherMaximum - otherMinimum != 0) {
    // Data all at 10 on a site from 0 to 50 give a block that begins at 0 and is 50 wide.
    begin = otherMinimum;
    size = otherMaximum - otherMinimum;
  } else {
    // When the other box has no range either, a block of size 1 is centred on the value: 10 gives
    // 9.5 to 10.5.
    begin = minimum - 0.5;
    size = 1;
  }
}

} // namespace

// Gives the 3D viewer a grid for data maps, which have no estimation behind them: a single block
// over the extent of the data. Each axis is settled by itself, so samples along a north-south line
// borrow only the easting range from the site.
std::shared_ptr<clsGeospatialParameters> OneBlockGrid(const clsDataSpatialExtent &dataExtent,
                                                      const clsDataSpatialExtent *siteBoundaries) {
  auto estimation = std::make_shared<clsGeospatialParameters>();
  // A reference into the new record, so the setters below fill the very grid that is returned.
  clsGridDefinition &grid = *estimation->GridDefinition();
  // Without a site the data extent stands in for it, and an axis without range then goes straight
  // to size 1.
  const clsDataSpatialExtent &site = siteBoundaries ? *siteBoundaries : dataExtent;
  double xBegin = 0, xSize = 0, yBegin = 0, ySize = 0;
  OneBlockAxis(dataExtent.EastingMinimum(), dataExtent.EastingMaximum(), site.EastingMinimum(),
               site.EastingMaximum(), xBegin, xSize);
  OneBlockAxis(dataExtent.NorthingMinimum(), dataExtent.NorthingMaximum(), site.NorthingMinimum(),
               site.NorthingMaximum(), yBegin, ySize);
  grid.setXbegin(xBegin);
  grid.setYbegin(yBegin);
  grid.setXSize(xSize);
  grid.setYSize(ySize);
  grid.setNumberOfX(1);
  grid.setNumberOfY(1);
  return estimation;
}

bool SetupBlockMap(clsMapStructure &map, MapFillerInputs inputs, const CurrentRecords &current,
                   const MapDrawing &drawing) {
  const long content = inputs.pictureContent;
  // Block maps show no new design, so a kind left in the inputs must not steer the filling.
  inputs.sampleDesignKind = 0;
  // Has to precede FillMapDescription, which reads the records chosen here.
  GiveRecords(inputs, current, BlockMapRecords(content));
  FillMapDescription(map, inputs);
  const bool complete = DrawIn2DOr3D(
      map, drawing, content, true, [&] { return clsSpatialMapper().DrawBlockMap(map, drawing.polygonLevel); },
      [&] { return inputs.estimation; });
  EndDocumentOnThePrinter(map);
  return complete;
}

bool SetupDataMap(clsMapStructure &map, MapFillerInputs inputs, const CurrentRecords &current,
                  const MapDrawing &drawing) {
  const long content = inputs.pictureContent;
  // Contents 18 and 19 see both current risk records, content 32 only the ecological one, and the
  // others neither.
  const bool riskCurrent = content == 18 || content == 19;
  const bool ecologicalCurrent = riskCurrent || content == 32;
  inputs.riskParameters = riskCurrent ? current.risk : std::make_shared<clsRiskParameters>();
  inputs.ecologicalRiskParameters =
      ecologicalCurrent ? current.ecological : std::make_shared<clsEcologicalRiskParameters>();
  // Only the data screen of the other analyses is given the criterion; no data map a scale.
  auto remedial = std::make_shared<clsRemedialDesign>();
  // Just the field name and the value are copied into the fresh record, so nothing else of the
  // current design reaches the filler.
  if (content == 19 && current.remedial) {
    remedial->setSelectedCriteriaFieldName(current.remedial->SelectedCriteriaFieldName());
    remedial->setSelectedCriteriaValue(current.remedial->SelectedCriteriaValue());
  }
  // Set on the local record; the current design keeps its scale.
  remedial->setDecisionFrameworkScale(0);
  inputs.remedialDesign = remedial;
  inputs.ecologicalDecisionBasis = ecologicalCurrent ? current.decisionBasis : 0;
  inputs.sampleDesignKind = 0;
  inputs.priorSupport = false;
  // The goal comes from the current design itself, as the local copy holds only the criterion.
  // Other contents keep the screening value the caller passed.
  if ((content == 19 || content == 20) && current.remedial)
    inputs.screeningValue = current.remedial->TheDecisionGoal();
  // Content 36 alone keeps the estimation for the filling; in 3D it is still shown over the
  // one-block grid.
  if (content != 36)
    inputs.estimation = nullptr;
  RenderPointDataMap(map, inputs);

  clsSpatialMapper mapper;
  const bool pointRisk = content == 18 || content == 32;
  const auto draw2D = [&] {
    return pointRisk ? mapper.DrawPointRiskMap(map, drawing.polygonLevel)
                     : mapper.DrawDataMap(map, drawing.polygonLevel);
  };
  if (!drawing.plotWindow && (content == 1 || content == 36))
    return draw2D(); // a window's own data plot: never 3D, no visibility switched
  const bool complete = DrawIn2DOr3D(map, drawing, content, false, draw2D, [&] {
    return OneBlockGrid(Required(inputs.dataExtent), inputs.siteBoundaries.get());
  });
  EndDocumentOnThePrinter(map);
  return complete;
}

// Drawn in 2D only: a wish for the 3D view in the drawing settings has no effect here, and the
// same holds for the site map.
bool SetupGridMap(clsMapStructure &map, const MapFillerInputs &inputs, const MapDrawing &drawing) {
  RenderGridOverlayMap(map, inputs);
  ShowTheCanvas(drawing.plotWindow);
  const bool complete = clsSpatialMapper().DrawGridMap(map, drawing.polygonLevel);
  EndDocumentOnThePrinter(map);
  return complete;
}

bool SetupSiteMap(clsMapStructure &map, const MapFillerInputs &inputs, const MapDrawing &drawing) {
  RenderSiteMap(map, inputs);
  ShowTheCanvas(drawing.plotWindow);
  const bool complete = clsSpatialMapper().DrawSiteMap(map, drawing.polygonLevel);
  EndDocumentOnThePrinter(map);
  return complete;
}

namespace {

// For these kinds SetupNewSampleMap does not show samples on other layers, even when the design
// parameters ask for them.
bool IsHotSpotDesign(long kind) {
  return kind == 10 || kind == 11 || kind == 12 || kind == 18;
}

// Missing media give 0, which is not the prior data medium 8.
long MediumOf(const MapFillerInputs &inputs) {
  return inputs.media ? inputs.media->MediaId() : 0;
}

bool MarssimAnalysis(const MapFillerInputs &inputs) {
  return inputs.analysisTypes &&
         inputs.analysisTypes->SelectedAnalysis() == kova::analyses::kMARSSIMDataAnalysis;
}

// The filler of a new sample map, first match: prior data, the MARSSIM analysis, a design
// without estimated values, any other design.
void FillNewSampleMap(clsMapStructure &map, MapFillerInputs &inputs, const CurrentRecords &current) {
  const long kind = inputs.sampleDesignKind;
  // All current records go in unfiltered, unlike in the block and data maps. The inputs are
  // changed in place, and SetupNewSampleMap goes on reading them after the filling.
  inputs.riskParameters = current.risk;
  inputs.ecologicalRiskParameters = current.ecological;
  inputs.remedialDesign = current.remedial;
  inputs.ecologicalDecisionBasis = current.decisionBasis;
  // Tested first, so prior data are filled this way even while the MARSSIM analysis is selected.
  // This branch alone takes over the current prior support.
  if (MediumOf(inputs) == 8) {
    inputs.priorSupport = current.priorSupport;
    FillMapDescription(map, inputs);
  } else if (MarssimAnalysis(inputs)) {
    // Raised outside the guarded steps, so a missing design ends the whole setup with runtime
    // error 91.
    if (!current.marssimDesign)
      vbrt::Raise(91);
    RenderMARSSIMPointDataMap(*current.marssimDesign, map, inputs);
  } else if (!PictureContentContainsEstimatedValues(inputs.pictureContent, MediumOf(inputs), kind)) {
    // Without estimated values there is neither a limit to screen against nor a grid to describe,
    // so both are cleared before the samples are rendered.
    inputs.screeningValue = 0;
    inputs.estimation = nullptr;
    RenderPointDataMap(map, inputs);
  } else {
    inputs.priorSupport = false;
    FillMapDescription(map, inputs);
  }
}

} // namespace

bool SetupNewSampleMap(clsMapStructure &map, MapFillerInputs inputs, const CurrentRecords &current,
                       const MapDrawing &drawing) {
  const long kind = inputs.sampleDesignKind;
  // Stored before the filling, so the fillers already find the design kind in the map.
  map.NewSamplingChoice = kind;
  FillNewSampleMap(map, inputs, current);
  ShowTheCanvas(drawing.plotWindow);
  // From here a failing step is skipped and the next one runs.
  bool complete = false;
  vbrt::IgnoreErrors([&] {
    // Under the MARSSIM analysis 26 takes the place of the design kind, for the loading of the
    // locations only.
    const long choice = MarssimAnalysis(inputs) ? 26 : kind;
    // Missing design parameters count as not asking for the samples on other layers.
    const bool otherLayers = !IsHotSpotDesign(kind) && current.designParameters &&
                             current.designParameters->ShowSamplesOnOtherLayers();
    LoadNewSampleLocationsForPlot(map, ArrayOf(current.newEastings), ArrayOf(current.newNorthings),
                                  ArrayOf(current.newDepths), current.printLayerWithNewSamples, otherLayers,
                                  choice);
  });
  vbrt::IgnoreErrors([&] {
    // The same test that picked the filler decides on the blocks, so that filling and drawing
    // agree.
    const bool blocks = PictureContentContainsEstimatedValues(inputs.pictureContent, MediumOf(inputs), kind);
    // When the drawing fails, the assignment is not reached and the answer stays false.
    complete = clsSpatialMapper().DrawNewSampleMap(map, drawing.polygonLevel, blocks);
  });
  // A step of its own, so that the printer document is ended even after a failed drawing.
  vbrt::IgnoreErrors([&] { EndDocumentOnThePrinter(map); });
  return complete;
}

// Shows a stored result in one of three ways: a line graph, a rose diagram for type 34, or a map.
// The first two return early and leave the map description alone.
bool SetupResultsGalleryPicture(clsMapStructure &map, MapFillerInputs inputs, const clsResult &result,
                                const CurrentRecords &current, const MapDrawing &drawing,
                                const GraphInputs &graphInputs, clsGraphStructure &graph,
                                const std::vector<std::vector<double>> &roseValues) {
  clsErrorReport roseReport;
  if (result.IsALineGraph)
    return DrawStoredResultGraph(result, graph, graphInputs);
  if (result.ResultType() == 34) {
    // The target is dereferenced below, so its absence raises runtime error 91; this part is not
    // guarded like the steps of a stored map.
    if (!graphInputs.target)
      vbrt::Raise(91);
    SetupRoseDiagram(*graphInputs.target, drawing.plotWindow ? drawing.plotWindow->AngleLabel() : nullptr,
                     roseValues, roseReport, *graphInputs.failures);
    // The diagram counts as complete when the report handed to it comes back without an error
    // number.
    return roseReport.ErrorID() == 0;
  }
  // A stored map: every failing step is skipped.
  bool complete = false;
  const auto step = [](auto &&statement) { vbrt::IgnoreErrors(statement); };
  const long type = result.ResultType();
  step([&] {
    // Empty records keep the current project's risk and remedial settings out of a picture that is
    // rebuilt from the stored result.
    inputs.remedialDesign = std::make_shared<clsRemedialDesign>();
    inputs.riskParameters = std::make_shared<clsRiskParameters>();
    inputs.ecologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
    inputs.sampleDesignKind = 0;
    inputs.ecologicalDecisionBasis = 0;
    // Slot 0 is unused, so four eastings are three samples; a missing or empty array counts as
    // none.
    inputs.numberOfSamples =
        inputs.eastings && !inputs.eastings->empty() ? static_cast<long>(inputs.eastings->size()) - 1 : 0;
    RenderResultsGalleryMap(map, inputs, result);
  });
  step([&] {
    // The coordinates are the current ones, while both layer switches come from the stored result.
    if (type == 13 || type == 42)
      LoadNewSampleLocationsForPlot(map, ArrayOf(current.newEastings), ArrayOf(current.newNorthings),
                                    ArrayOf(current.newDepths), result.PrintLayerWithSample,
                                    result.PlotGhostSamples, 0);
  });
  step([&] {
    const auto draw2D = [&] {
      clsSpatialMapper mapper;
      if (type == 13 || type == 42)
        // The blocks go under the new samples when the picture was stored with them (a
        // design over estimates, or over a prior).
        return mapper.DrawNewSampleMap(map, drawing.polygonLevel,
                                       result.ContainsEstimatedValues || result.MediaId() == 8);
      // Comes before the test for type 7, so a type 7 result with neither estimates nor a grid
      // definition is drawn as a data map.
      if (!result.ContainsEstimatedValues && !result.IsBasedOnAGridDefinition)
        return mapper.DrawDataMap(map, drawing.polygonLevel);
      if (type == 7)
        return mapper.DrawGridMap(map, drawing.polygonLevel);
      return mapper.DrawBlockMap(map, drawing.polygonLevel);
    };
    // The estimation is looked up only when the 3D path asks for it, after the filling step has
    // run. If drawing or hand-off fails, the answer stays false.
    complete = DrawIn2DOr3D(map, drawing, type, result.ContainsEstimatedValues, draw2D,
                            [&] { return inputs.estimation; });
  });
  step([&] { EndDocumentOnThePrinter(map); });
  return complete;
}

} // namespace modGraphicFunctionsLibrary
