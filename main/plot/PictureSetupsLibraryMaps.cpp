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

// The highest index, not the number of entries. The sample arrays are counted from 1 with entry 0
// unused, so 11 entries give 10 samples; an array holding only entry 0 gives 0, the same as an
// empty one.
long UpperBound(const std::vector<double> &values) {
  return values.empty() ? 0 : static_cast<long>(values.size()) - 1;
}

// The picture's state for the fillers, with the arrays it points at kept alive.
struct MapState {
  // Both arguments are bound as references and not copied, so the analyte data and the value list
  // must outlive the state.
  MapState(const CurrentAnalyteData &analyte, const std::vector<double> &values)
      : analyte(analyte), values(values) {}
  const CurrentAnalyteData &analyte;
  const std::vector<double> &values;
  // Owned here because the fillers' inputs hold a pointer to it. Copying or moving a state would
  // leave that pointer on the old object, which is why StateOf hands states out by unique_ptr.
  std::vector<long> screenFlags;
  lib::MapFillerInputs inputs;
  // This initializer reads the members analyte and values. Members are initialized in the order
  // they are declared, so it has to stay below both of them.
  lib::SampleArrays samples{values,
                            analyte.dataIncluded,
                            analyte.sampleEastings,
                            analyte.sampleNorthings,
                            analyte.sampleDepths,
                            &analyte.sampleLabels};
  lib::MapDrawing drawing;
  lib::CurrentRecords current;
};

// Null when there is no layer collection, no current layer or no polygon level on it. The pointer
// does not own the level, so it must not be kept longer than the layer keeps it.
const clsPolygonLevel *ShownPolygonLevel(const kova::Session &session) {
  if (!session.Records().layers)
    return nullptr;
  const auto layer = session.Records().layers->CurrentLayer();
  return layer ? layer->PolygonLevel().get() : nullptr;
}

// Fills the inputs from three places: the project as a whole, the analyte held in the state, and
// the windows of the draw. Many fields are pointers into the session or the state, so the inputs
// are usable only while both live.
void FillInputs(MapState &state, const DrawContext &draw, const kova::Session &session) {
  const CurrentAnalyteData &a = state.analyte;
  const kova::ProjectRecords &records = session.Records();
  // The assignment below replaces the whole structure, so it has to come before the single fields;
  // placed later it would wipe them.
  lib::MapFillerInputs &in = state.inputs;
  in = ProjectMapInputs(draw.content, session);
  in.currentAnalyteIndex = session.CurrentContaminant();
  in.analyteName = CurrentAnalyteName(session);
  in.casNumber = CurrentAnalyteCASNumber(session);
  in.dataExtent = records.dataExtent;
  in.media = records.mediaData;
  in.numberOfSamples = UpperBound(a.sampleValues);
  const std::vector<bool> &flags = session.ScreenedOutFlags(draw.content);
  // The flags come as a vector of bool, whose elements are packed, while the inputs point at a
  // vector of long. The copy turns true into 1 and false into 0.
  state.screenFlags.assign(flags.begin(), flags.end());
  // An empty flag list switches screening off, although the pointer on the next line is set in
  // either case.
  in.screenFlag = !state.screenFlags.empty();
  in.screenFlags = &state.screenFlags;
  in.pictureProperties = records.pictureProperties;
  // CurrentAnalyteEstimation raises error 91 when the collection is missing. The test comes first
  // so that a project without one still gets its map, with a null estimation.
  in.estimation = records.geospatialParameters ? CurrentAnalyteEstimation(session) : nullptr;
  // Taken from the state and not from the analyte, because the caller of StateOf may have chosen
  // the plotted values in place of the sample values.
  in.sampleValues = &state.values;
  in.sampleIncludeFlags = &a.dataIncluded;
  in.blockValues = &a.blockValues;
  in.blockIncludeFlags = &a.blockIncluded;
  in.estimationNote = a.estimationNote;
  in.layers = records.layers;
  in.analysisTypes = records.analysisTypes;
  // Read from a program-wide variable, not from the session passed in, so it is the same for
  // whichever session is drawn.
  in.labelChoice = glLabelFieldIndex;
  in.dataAre3D = session.Settings().dataAre3D;
  in.eastings = &a.sampleEastings;
  in.northings = &a.sampleNorthings;
  in.depths = &a.sampleDepths;
  in.labels = &a.sampleLabels;
  in.sampleDesignKind = session.Settings().sampleDesignID;
  in.mainStatusBar = draw.statusBar;
  in.plotWindow = draw.plotWindow ? draw.plotWindow->Fillers() : nullptr;
  in.target = draw.target;
  in.rendererStatusBar = draw.statusBar;
  // A cross-cast from the drawing surface to its QObject side; it yields null when there is no
  // source or the source is not a QObject.
  in.sourcePictureBox = dynamic_cast<QObject *>(draw.source);
}

// Gathers the risk, remedial and design records that some fillers need beside the map inputs.
// Missing records stay null, and the new sample arrays are pointed at, not copied.
void FillCurrentRecords(const kova::Session &session, lib::CurrentRecords &current) {
  const CurrentAnalyteData &a = session.Analyte();
  const kova::ProjectRecords &records = session.Records();
  current.risk = records.riskParameters;
  current.ecological = records.ecologicalRiskParameters;
  current.remedial = records.remedialDesign;
  // Without ecological parameters the decision basis is 0.
  current.decisionBasis =
      records.ecologicalRiskParameters ? records.ecologicalRiskParameters->DecisionBasis() : 0;
  const auto &support = session.Contaminants().softDataSupport;
  const long contaminant = session.CurrentContaminant();
  // The range tests come before the element is read. With a support list of 4 entries, contaminant
  // 3 is looked up, while 4 or -1 gives false; an entry of 0 also means no support.
  current.priorSupport = contaminant >= 0 && static_cast<size_t>(contaminant) < support.size() &&
                         support[static_cast<size_t>(contaminant)] > 0;
  current.designParameters = records.sampleDesignParameters;
  current.marssimDesign = records.marssimSampleDesign;
  current.newEastings = &a.newSampleEastings;
  current.newNorthings = &a.newSampleNorthings;
  current.newDepths = &a.newSampleDepths;
  current.printLayerWithNewSamples = gbPrintLayerWithSample;
}

// The state of one draw: inputs, records and how it is drawn.
std::unique_ptr<MapState> StateOf(const kova::Session &session, const DrawContext &draw,
                                  const std::vector<double> &values) {
  // Built on the heap so that its address stays fixed: the inputs and the drawing point at members
  // of this same object.
  auto state = std::make_unique<MapState>(session.Analyte(), values);
  FillInputs(*state, draw, session);
  FillCurrentRecords(session, state->current);
  state->drawing.plotWindow = draw.plotWindow;
  state->drawing.show3DView = draw.show3DView;
  state->drawing.twoDimensionalOnly = draw.twoDimensionalOnly;
  state->drawing.polygonLevel = ShownPolygonLevel(session);
  state->drawing.samples = &state->samples;
  return state;
}

// The map set-ups fill the description the draw brings along; a draw without one raises error 91
// here.
clsMapStructure &MapOf(const DrawContext &draw) {
  if (!draw.map)
    vbrt::Raise(91);
  return *draw.map;
}

// The usual case: the picture shows the analyte's sample values as they are. DataMap and
// SetupBlockMap pass the plotted values instead.
std::unique_ptr<MapState> StateOf(const kova::Session &session, const DrawContext &draw) {
  return StateOf(session, draw, session.Analyte().sampleValues);
}

// The common path of the data, cross-validation, screening, risk and dose maps. Their set-ups pass
// the draw on unchanged; what tells them apart is draw.content, which reaches the filler as the
// picture content and also selects the legend key and the screening flags.
bool DataMap(const kova::Session &session, const DrawContext &draw) {
  const auto state = StateOf(session, draw, session.Analyte().PlottedSampleValues());
  return lib::SetupDataMap(MapOf(draw), state->inputs, state->current, state->drawing);
}

} // namespace

// Needs no risk or design records, so only the inputs and the drawing are handed on.
bool PictureSetupsLibrary::SetupSiteMap(DrawContext &draw) {
  const auto state = StateOf(mSession, draw);
  return lib::SetupSiteMap(MapOf(draw), state->inputs, state->drawing);
}

bool PictureSetupsLibrary::SetupDataPlotMap(DrawContext &draw) {
  return DataMap(mSession, draw);
}

bool PictureSetupsLibrary::SetupCrossValidationMap(DrawContext &draw) {
  return DataMap(mSession, draw);
}

bool PictureSetupsLibrary::SetupGeneralDataScreenMap(DrawContext &draw) {
  return DataMap(mSession, draw);
}

bool PictureSetupsLibrary::SetupDataScreenMap(DrawContext &draw) {
  return DataMap(mSession, draw);
}

bool PictureSetupsLibrary::SetupTotalPointRiskMap(DrawContext &draw) {
  return DataMap(mSession, draw);
}

bool PictureSetupsLibrary::SetupPointDoseMap(DrawContext &draw) {
  return DataMap(mSession, draw);
}

// Like the site map, it works on the sample values and takes no current records.
bool PictureSetupsLibrary::SetupGridMap(DrawContext &draw) {
  const auto state = StateOf(mSession, draw);
  return lib::SetupGridMap(MapOf(draw), state->inputs, state->drawing);
}

bool PictureSetupsLibrary::SetupBlockMap(DrawContext &draw) {
  // StateOf has already set the sample count from the analyte's array, so the replacement for
  // contents 23, 24 and 31 must follow it. Other contents keep the count from the array.
  const auto state = StateOf(mSession, draw, Analyte().PlottedSampleValues());
  // The Bayesian pictures count the samples their producers used.
  if (draw.content == 23 || draw.content == 24 || draw.content == 31)
    state->inputs.numberOfSamples = mSession.Settings().numberOfBayesianSamples;
  return lib::SetupBlockMap(MapOf(draw), state->inputs, state->current, state->drawing);
}

bool PictureSetupsLibrary::SetupNewSampleMap(DrawContext &draw) {
  const auto state = StateOf(mSession, draw);
  // The design being drawn brings its own estimation, boundaries and extent. They replace the
  // project's without a test, so one left null in the draw arrives as null at the filler.
  state->inputs.estimation = draw.designEstimation;
  state->inputs.siteBoundaries = draw.designSiteBoundaries;
  state->inputs.dataExtent = draw.designDataExtent;
  return lib::SetupNewSampleMap(MapOf(draw), state->inputs, state->current, state->drawing);
}

bool PictureSetupsLibrary::SetupResultsGalleryPicture(DrawContext &draw) {
  const kova::ProjectRecords &records = mSession.Records();
  // Both records are dereferenced in the call below, so either one missing raises error 91 before
  // any state is built.
  if (!records.result || !records.graphStructure)
    vbrt::Raise(91);
  const auto state = StateOf(mSession, draw);
  // The filler is given the map inputs as well as the graph inputs and the rose values, so one
  // call can serve stored pictures of either kind.
  return lib::SetupResultsGalleryPicture(MapOf(draw), state->inputs, *records.result, state->current,
                                         state->drawing, GraphInputsOf(draw, mSession),
                                         *records.graphStructure, Analyte().roseValues);
}

} // namespace plot
