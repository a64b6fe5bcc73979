// The map contents of the program's set-ups: the program-wide state of the picture
// gathered into the fillers' inputs, and the map set-up of the content called.
#include "main/plot/PictureSetupsLibrary.h"

#include <QObject>

#include "main/core/Session.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureSetupsSupport.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/ProjectMapInputs.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "main/plot/modGraphicFunctionsLibrarySetups.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/RtError.h"

namespace plot {

namespace {

using namespace modGlobalVariables;
namespace lib = modGraphicFunctionsLibrary;

long UpperBound(const std::vector<double> &values) {
  return values.empty() ? 0 : static_cast<long>(values.size()) - 1;
}

// The picture's state for the fillers, with the arrays it points at kept alive.
struct MapState {
  MapState(const CurrentAnalyteData &analyte, const std::vector<double> &values)
      : analyte(analyte), values(values) {}
  const CurrentAnalyteData &analyte;
  const std::vector<double> &values;
  std::vector<long> screenFlags;
  lib::MapFillerInputs inputs;
  lib::SampleArrays samples{values,
                            analyte.dataIncluded,
                            analyte.sampleEastings,
                            analyte.sampleNorthings,
                            analyte.sampleDepths,
                            &analyte.sampleLabels};
  lib::MapDrawing drawing;
  lib::CurrentRecords current;
};

const clsPolygonLevel *ShownPolygonLevel() {
  if (!kova::CurrentSession().Records().layers)
    return nullptr;
  const auto layer = kova::CurrentSession().Records().layers->CurrentLayer();
  return layer ? layer->PolygonLevel().get() : nullptr;
}

void FillInputs(MapState &state, const DrawContext &draw) {
  const CurrentAnalyteData &a = state.analyte;
  lib::MapFillerInputs &in = state.inputs;
  in = ProjectMapInputs(draw.content);
  in.currentAnalyteIndex = kova::CurrentSession().CurrentContaminant();
  in.analyteName = CurrentAnalyteName();
  in.casNumber = CurrentAnalyteCASNumber();
  in.dataExtent = kova::CurrentSession().Records().dataExtent;
  in.media = kova::CurrentSession().Records().mediaData;
  in.numberOfSamples = UpperBound(a.sampleValues);
  state.screenFlags.assign(a.pointScreenedOut.begin(), a.pointScreenedOut.end());
  in.screenFlag = !state.screenFlags.empty();
  in.screenFlags = &state.screenFlags;
  in.pictureProperties = kova::CurrentSession().Records().pictureProperties;
  in.estimation =
      kova::CurrentSession().Records().geospatialParameters ? CurrentAnalyteEstimation() : nullptr;
  in.sampleValues = &state.values;
  in.sampleIncludeFlags = &a.dataIncluded;
  in.blockValues = &a.blockValues;
  in.blockIncludeFlags = &a.blockIncluded;
  in.estimationNote = a.estimationNote;
  in.layers = kova::CurrentSession().Records().layers;
  in.analysisTypes = kova::CurrentSession().Records().analysisTypes;
  in.labelChoice = glLabelFieldIndex;
  in.dataAre3D = kova::CurrentSession().Settings().dataAre3D;
  in.eastings = &a.sampleEastings;
  in.northings = &a.sampleNorthings;
  in.depths = &a.sampleDepths;
  in.labels = &a.sampleLabels;
  in.sampleDesignKind = kova::CurrentSession().Settings().sampleDesignID;
  in.mainStatusBar = draw.statusBar;
  in.plotWindow = draw.plotWindow ? draw.plotWindow->Fillers() : nullptr;
  in.target = draw.target;
  in.rendererStatusBar = draw.statusBar;
  in.sourcePictureBox = dynamic_cast<QObject *>(draw.source);
}

void FillCurrentRecords(const CurrentAnalyteData &a, lib::CurrentRecords &current) {
  current.risk = kova::CurrentSession().Records().riskParameters;
  current.ecological = kova::CurrentSession().Records().ecologicalRiskParameters;
  current.remedial = kova::CurrentSession().Records().remedialDesign;
  current.decisionBasis = kova::CurrentSession().Records().ecologicalRiskParameters
                              ? kova::CurrentSession().Records().ecologicalRiskParameters->DecisionBasis()
                              : 0;
  const auto &support = kova::CurrentSession().Contaminants().softDataSupport;
  current.priorSupport = kova::CurrentSession().CurrentContaminant() >= 0 &&
                         static_cast<size_t>(kova::CurrentSession().CurrentContaminant()) < support.size() &&
                         support[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())] > 0;
  current.designParameters = kova::CurrentSession().Records().sampleDesignParameters;
  current.marssimDesign = kova::CurrentSession().Records().marssimSampleDesign;
  current.newEastings = &a.newSampleEastings;
  current.newNorthings = &a.newSampleNorthings;
  current.newDepths = &a.newSampleDepths;
  current.printLayerWithNewSamples = gbPrintLayerWithSample;
}

// The state of one draw: inputs, records and how it is drawn.
std::unique_ptr<MapState> StateOf(const CurrentAnalyteData &analyte, const DrawContext &draw,
                                  const std::vector<double> &values) {
  auto state = std::make_unique<MapState>(analyte, values);
  FillInputs(*state, draw);
  FillCurrentRecords(analyte, state->current);
  state->drawing.plotWindow = draw.plotWindow;
  state->drawing.show3DView = draw.show3DView;
  state->drawing.twoDimensionalOnly = draw.twoDimensionalOnly;
  state->drawing.polygonLevel = ShownPolygonLevel();
  state->drawing.samples = &state->samples;
  return state;
}

clsMapStructure &MapOf(const DrawContext &draw) {
  if (!draw.map)
    vbrt::Raise(91);
  return *draw.map;
}

std::unique_ptr<MapState> StateOf(const CurrentAnalyteData &analyte, const DrawContext &draw) {
  return StateOf(analyte, draw, analyte.sampleValues);
}

bool DataMap(const CurrentAnalyteData &analyte, const DrawContext &draw) {
  const auto state = StateOf(analyte, draw, analyte.PlottedSampleValues());
  return lib::SetupDataMap(MapOf(draw), state->inputs, state->current, state->drawing);
}

} // namespace

bool PictureSetupsLibrary::SetupSiteMap(DrawContext &draw) {
  const auto state = StateOf(Analyte(), draw);
  return lib::SetupSiteMap(MapOf(draw), state->inputs, state->drawing);
}

bool PictureSetupsLibrary::SetupDataPlotMap(DrawContext &draw) {
  return DataMap(Analyte(), draw);
}

bool PictureSetupsLibrary::SetupCrossValidationMap(DrawContext &draw) {
  return DataMap(Analyte(), draw);
}

bool PictureSetupsLibrary::SetupGeneralDataScreenMap(DrawContext &draw) {
  return DataMap(Analyte(), draw);
}

bool PictureSetupsLibrary::SetupDataScreenMap(DrawContext &draw) {
  return DataMap(Analyte(), draw);
}

bool PictureSetupsLibrary::SetupTotalPointRiskMap(DrawContext &draw) {
  return DataMap(Analyte(), draw);
}

bool PictureSetupsLibrary::SetupPointDoseMap(DrawContext &draw) {
  return DataMap(Analyte(), draw);
}

bool PictureSetupsLibrary::SetupGridMap(DrawContext &draw) {
  const auto state = StateOf(Analyte(), draw);
  return lib::SetupGridMap(MapOf(draw), state->inputs, state->drawing);
}

bool PictureSetupsLibrary::SetupBlockMap(DrawContext &draw) {
  const auto state = StateOf(Analyte(), draw, Analyte().PlottedSampleValues());
  // The Bayesian pictures count the samples their producers used.
  if (draw.content == 23 || draw.content == 24 || draw.content == 31)
    state->inputs.numberOfSamples = kova::CurrentSession().Settings().numberOfBayesianSamples;
  return lib::SetupBlockMap(MapOf(draw), state->inputs, state->current, state->drawing);
}

bool PictureSetupsLibrary::SetupNewSampleMap(DrawContext &draw) {
  const auto state = StateOf(Analyte(), draw);
  state->inputs.estimation = draw.designEstimation;
  state->inputs.siteBoundaries = draw.designSiteBoundaries;
  state->inputs.dataExtent = draw.designDataExtent;
  return lib::SetupNewSampleMap(MapOf(draw), state->inputs, state->current, state->drawing);
}

bool PictureSetupsLibrary::SetupResultsGalleryPicture(DrawContext &draw) {
  if (!kova::CurrentSession().Records().result || !kova::CurrentSession().Records().graphStructure)
    vbrt::Raise(91);
  const auto state = StateOf(Analyte(), draw);
  return lib::SetupResultsGalleryPicture(
      MapOf(draw), state->inputs, *kova::CurrentSession().Records().result, state->current, state->drawing,
      GraphInputsOf(draw), *kova::CurrentSession().Records().graphStructure, Analyte().roseValues);
}

} // namespace plot
