/*
 * Holds the program-wide variables and the two sequences that fill and empty them around a
 * project. CreateGlobalObjects runs five steps that make fresh records in the current session, set
 * start values and create windows through kova::Windows(); the later steps use records that
 * earlier ones made. ReleaseGlobalObjects drops the records, closes the project database, removes
 * the working copy where that is allowed and puts counters and switches back. The state is split
 * between the globals defined here and the Settings, Records and Contaminants of
 * kova::CurrentSession(), so a new variable usually needs a line in both sequences. ResetWindows
 * is separate and deals with the windows and the interview list alone.
 */
#include "main/core/modGlobalVariables.h"
#include "main/core/CanvasEditingState.h"
#include "platform/vbrt/RtError.h"

#include <QCoreApplication>
#include <filesystem>

#include "main/core/DefaultLegends.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/TemporaryFiles.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsTitles.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLegends.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/AppPaths.h"
#include "risklib/humanhealth/HumanHealthObjects.h"

namespace modGlobalVariables {

// Neither creation nor release touches this pointer or the version text, so both keep their values
// when one project is closed and another opened.
std::shared_ptr<dao::Database> gdbSettings;
std::string gsVersionText;

// These initial values hold only until the first CreateGlobalObjects, which changes some of them:
// glLabelSearchMarker and glDrawingTool go from 0 to 1, and gbShowOnlyActivePolygons from false to
// true.
long glLabelSearchMarker = 0;
long glPictureContentBeforeDistribution = 0;
bool gbUserBoundariesAreDefined = false;
std::shared_ptr<clsCanvasEvents> gclsCanvasEvents;
std::shared_ptr<clsEventSuppression> gclsEventSuppression;
long glCurrentStep = 0;
bool gbSuppressClickEvent = false;
bool gbChangingPolygonLevels = false;
long glInterviewId = 0;
bool gbDrawingSiteExtent = false;
std::shared_ptr<clsPolygonStructure> gclsCopiedPolygon;
bool gbShowOnlyActivePolygons = false;
long glDrawingTool = 0;
std::shared_ptr<HumanHealthTable> gHumanHealthTable;
bool gbNullPictureShown = false;
double gdDragOffsetTop = 0;
double gdDragOffsetLeft = 0;
long glLabelFieldIndex = 0;
std::string gsStatusLoading;
std::string gsStatusCalculating;
std::string gsStatusGeneratingGraphic;
std::string gsStatusReady;
// A plain pointer that owns nothing: it is null until SetDefaultsAndVariogramArrays points it at
// workspace 0 of the database engine, and the release leaves it as it is.
dao::Workspace *gwsDefault = nullptr;
std::string gsProgramFolder;
bool gbStepParametersOK = false;

// Creation does not set this one; the release puts it back to 0.
long glPictureContent = 0;
std::string gsProgramDrive;
std::string gsUserFolder;
std::string gsUserDrive;
std::vector<long> galInterviewIdOfComboIndex;
std::vector<long> galDesignTypeOfComboIndex;
// The braces make a vector with one element of value 0, not an empty one. Position 0, the empty
// selection, can therefore be looked up before any list has been filled, and it answers
// contaminant 0.
std::vector<long> galContaminantOfAnalytePosition{0};
std::vector<long> galMethodOfComboIndex;
std::vector<long> galCorrelationModelOfComboIndex;
bool gbAutoFitInProgress = false;
bool gbPrintLayerWithSample = false;
bool gbRebuildAnalysis = false;
std::shared_ptr<clsPolygonStructure> gclsCurrentPolygon;
bool gbUseDefault3DView = false;
// The release reads this flag but does not change it. A caller that sets it false to keep the
// working copy has to set it true again itself, or later releases will leave their copies behind
// too.
bool gbDeleteWorkingCopyOnRelease = true;
bool gbShowPicturesIn3D = false;
bool gbPolygonIsBeingEdited = false;
bool gbFillingDesignList = false;

namespace {

// Gives an empty array the bounds n1 by n2 by n3. The order of the tests matters: array[0][0] is
// read only after array[0] is known to hold n2 rows, so n2 must be at least 1.
template <typename T>
void ResizeKeeping3(std::vector<std::vector<std::vector<T>>> &array, size_t n1, size_t n2, size_t n3) {
  // Existing arrays of other bounds are left alone.
  if (!array.empty() && (array.size() != n1 || array[0].size() != n2 || array[0][0].size() != n3))
    return;
  // Only an empty array or one that already has these bounds gets here. With 5, 6 and 11 an empty
  // array grows to 330 value-initialised elements; for an array of the same bounds each resize
  // changes nothing, so its numbers stay.
  array.resize(n1);
  for (auto &plane : array) {
    plane.resize(n2);
    for (auto &row : plane)
      row.resize(n3, T{});
  }
}

// The plot window, the viewers and editors, the site and the step panel's objects.
void CreateWindowsAndSiteObjects() {
  glLabelSearchMarker = 1;
  glPictureContentBeforeDistribution = 0;
  // After a release, and on the first start, gclsCanvasEvents and gclsEventSuppression are still
  // null here, because they are made two steps further down. Code that runs while the plot window
  // loads cannot count on them.
  kova::Windows().LoadPlotWindow();
  gbUserBoundariesAreDefined = false;
  gclsCanvasEvents = std::make_shared<clsCanvasEvents>();
  gclsEventSuppression = std::make_shared<clsEventSuppression>();
  kova::Windows().CreateReportViewer();
  kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
  // The equation pictures of the risk models ship with the program, beside its databases.
  kova::CurrentSession().Records().htmlReports->setRiskSupportDirectory(
      forms::AppPaths::installDataFolder().toStdString() + "/RiskModels");
  kova::Windows().CreatePolygonPointEditor();
  glCurrentStep = 0;
  kova::CurrentSession().Records().userDefinedSite = std::make_shared<clsDataSpatialExtent>();
  kova::CurrentSession().Settings().defaultLayerDesignName = "Surface Only";
  gbSuppressClickEvent = false;
  kova::CurrentSession().Settings().useCollocatedData = false;
  gbChangingPolygonLevels = false;
  kova::CurrentSession().Records().marssimSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
  kova::CurrentSession().NewSelection();
  kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
  kova::CurrentSession().Records().graphStructure = std::make_shared<clsGraphStructure>();
  kova::CurrentSession().Records().projectGridDefinition = std::make_shared<clsGridDefinition>();
  kova::CurrentSession().Records().sampleGridDefinition = std::make_shared<clsGridDefinition>();
  kova::CurrentSession().Records().result = std::make_shared<clsResult>();
  // Comes after the site, grid, selection and result records above, which the step panel's objects
  // may therefore use. The test parameters, layers, titles and analysis types are made by later
  // steps and are not ready yet.
  kova::Windows().CreateStepPanelObjects();
}

// The test parameters of the analyses with their table names.
void CreateTestParameters() {
  kova::Windows().SizeStepForms();
  kova::CurrentSession().Records().aocSampleDesignParameters =
      std::make_shared<clsAOCSampleDesignParameters>();
  kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(1);
  kova::CurrentSession().Records().crossValidationInformation =
      std::make_shared<clsCrossValidationInformation>();
  kova::CurrentSession().Records().crossValidationInformation->setReportCrossValidationResults(true);
  kova::CurrentSession().Records().quantileTestParameters = std::make_shared<clsQuantileTestParameters>();
  kova::CurrentSession().Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
  kova::CurrentSession().Records().signTestParameters = std::make_shared<clsSignTestParameters>();
  // This is the same type as sampleDesignParameters but a separate object, with sign test and
  // rank-sum records of its own inside it. Those are reached through its accessors below.
  kova::CurrentSession().Records().marssimTestParameters = std::make_shared<clsSampleDesignParameters>();
  kova::CurrentSession().Records().wilcoxonRankSumParameters =
      std::make_shared<clsWilcoxonRankSumParameters>();
  // The table names tell apart records of the same kind: this one is "Sign Test Parameters", while
  // the one nested in marssimTestParameters becomes "MARSSIM Sign Test Parameters". Two records
  // given one name could no longer be distinguished by it.
  kova::CurrentSession().Records().signTestParameters->setTableName("Sign Test Parameters");
  kova::CurrentSession().Records().wilcoxonRankSumParameters->setTableName("Wilcoxon Rank Sum Parameters");
  kova::CurrentSession().Records().quantileTestParameters->setTableName("Quantile Test Parameters");
  kova::CurrentSession().Records().marssimTestParameters->SignTestParameters()->setTableName(
      "MARSSIM Sign Test Parameters");
  // This name comes from a constant in the header, so that other code naming the same table cannot
  // drift from the spelling used here.
  kova::CurrentSession().Records().marssimTestParameters->WilcoxonRankSumParameters()->setTableName(
      kMARSSIMWilcoxonRankSumTableName);
}

// The sample design, layer, polygon and duplicate records and their switches.
void CreateDesignAndLayerObjects() {
  // ResetSwitches sets this switch, initialSampleDesigns, coreSamples and the sample data mark to
  // the same values. A changed default has to be changed in both places, or the state after a
  // release will differ from the state after creation.
  kova::CurrentSession().Settings().simulatedSampling = true;
  kova::CurrentSession().Settings().initialSampleDesigns = true;
  kova::CurrentSession().SetProjectHasSampleData(false);
  kova::CurrentSession().Records().elipGrid = std::make_shared<clsElipGrid>();
  kova::CurrentSession().Records().heldElipGrid.reset();
  glInterviewId = 0;
  kova::CurrentSession().Settings().coreSamples = false;
  kova::CurrentSession().Records().results = std::make_shared<colResults>();
  kova::CurrentSession().Records().gridDefinition = std::make_shared<clsGridDefinition>();
  kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
  kova::CurrentSession().Records().morvelEllipGridParameters =
      std::make_shared<clsMorvelEllipGridParameters>();
  kova::CurrentSession().Records().polygonLevels = std::make_shared<colPolygonLevels>();
  kova::CurrentSession().Settings().numberOfSamplesMethod = 0;
  gbDrawingSiteExtent = false;
  // The release drops the copied polygon too; doing it here as well means that a creation without
  // a release before it also starts with nothing copied.
  gclsCopiedPolygon.reset();
  gbShowOnlyActivePolygons = true;
  // Needs the layer collection made a few lines above; after a creation layer 1 is the current
  // one.
  kova::CurrentSession().Records().layers->setCurrentLayerID(1);
  glDrawingTool = 1;
  // The autofit choices start anew with the program's objects: one structure, no model.
  kova::CurrentSession().Autofit() = {};
  kova::CurrentSession().Records().alphaBetaData = std::make_shared<clsAlphaBetaData>();
  kova::CurrentSession().Settings().priorHoldsOnlyDefaultValues = false;
  kova::CurrentSession().Records().ecologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
  kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(1);
  kova::CurrentSession().Settings().importDataFileName.clear();
  kova::CurrentSession().Records().duplicatesData = std::make_shared<clsDuplicatesData>();
  kova::CurrentSession().Records().duplicatesData->setDuplicateReductionOption(-1);
  kova::CurrentSession().Records().duplicatesData->setValueOption(0);
}

// The query, the extents, the picture, titles and legends, the editors and the risk and analysis records.
void CreateQueryPictureAndRiskObjects() {
  kova::Session &session = kova::CurrentSession();
  // A new project starts without the samples of the one before.
  session.ForgetAnalyte();
  session.Records().queryParameters = std::make_shared<clsQueryParameters>();
  session.Settings().maximumDate.clear();
  session.Settings().minimumDate.clear();
  session.Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
  session.Records().dataExtent = std::make_shared<clsDataSpatialExtent>();
  session.Records().ForgetTheSampleFollowingBoundary();
  session.Records().pictureProperties = std::make_shared<clsPictureProperties>();
  // Only the name is set here. CloseTheProjectFile later hands the same name to the removal of
  // temporary files, so whatever makes the working copy must use this name for the release to find
  // it.
  session.SetWorkingCopyName(forms::AppPaths::programFolderU8() + "/" +
                             modMiscellaneousCode::TemporaryProjectFileName());
  modGeneral::CreateDefaultLegends(session.Settings().legendKeys, session.Records().legends);
  session.Records().titles = std::make_shared<colTitles>();
  session.Records().axisFormats = std::make_shared<colAxisFormats>();
  session.Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
  // The library's table is a window: without the library's windows (a headless run) it is
  // not made, and nothing else is held up by that.
  gHumanHealthTable.reset();
  // When making the table raises, the assignment does not take place and the pointer stays null
  // from the reset above. Users of gHumanHealthTable must test it first.
  vbrt::IgnoreErrors([] { gHumanHealthTable = plova::Create<HumanHealthTable>(); });
  gbNullPictureShown = false;
  session.Records().riskParameters = std::make_shared<clsRiskParameters>();
  session.Records().riskParameters->setScenarioId(1);
  session.Records().riskParameters->setPathwayId(1);
  session.Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
  // The number of analyses goes with the size of analysisIsSetUp, which is 6 because element 0 is
  // unused: analyses 1 to 5 use elements 1 to 5. Raising one without the other would let an
  // analysis number run past the end of that vector.
  session.Records().analysisTypes->setNumber(5);
  session.Records().analysisTypes->setSelectedAnalysis(1);
}

// The default counts, formats and status texts, the database workspace and the variogram arrays.
void SetDefaultsAndVariogramArrays() {
  kova::CurrentSession().Settings().analysisIsSetUp.assign(6, false);
  // Analysis 1 is the one selected at creation, so it alone starts as set up.
  kova::CurrentSession().Settings().analysisIsSetUp[1] = true;
  gdDragOffsetTop = 0;
  gdDragOffsetLeft = 0;
  kova::CurrentSession().Settings().statisticalFormats.assign(22, "#.###E-###");
  // Of the 22 entries, 1 to 21 keep the common number format; entry 0 is the unused one and is
  // left blank.
  kova::CurrentSession().Settings().statisticalFormats[0].clear();
  kova::CurrentSession().Settings().numberOfCostCurvePoints = 100;
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(1.0);
  kova::CurrentSession().Records().pictureProperties->setPaperStyle(2);
  kova::CurrentSession().Records().numberOfGISLayers = 0;
  glLabelFieldIndex = 0;
  // The four status texts have content only between a creation and the next release, which clears
  // them. Outside that span they are empty strings.
  gsStatusLoading = "Loading . . . ";
  gsStatusCalculating = "Calculating . . . ";
  gsStatusGeneratingGraphic = "Generating Graphic . . . ";
  gsStatusReady = "Ready";
  // Twelve counts make the indexes 0 to 11 valid. The release empties the vector altogether, so it
  // must not be indexed between a release and the next creation.
  kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
  // StoreInOneTransaction asks this same workspace 0 for its transaction depth. A settings write
  // made while a transaction is open on it is therefore not tried again when the file is in use,
  // but raises at once.
  gwsDefault = &dao::DBEngine().Workspaces(0);
  // Overrides the scenario 1 given when the record was made, so creation ends with scenario 0; the
  // pathway stays at 1.
  kova::CurrentSession().Records().riskParameters->setScenarioId(0);
  kova::CurrentSession().Settings().mapDrawSwitch = 1.0;
  kova::CurrentSession().Settings().riskScenarioPossible = 1.0;
  // The target risk is one in a million.
  kova::CurrentSession().Records().riskParameters->setTargetRisk(0.000001);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(1.0);
  kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
  kova::CurrentSession().Records().mediaData->setMediaId(9);
  // The settings file and the working copy name are built from this same folder.
  gsProgramFolder = forms::AppPaths::programFolderU8();
  // A failure to change to the program folder is passed over, so that the remaining defaults are
  // still set.
  vbrt::IgnoreErrors([] { modMiscellaneousCode::ReturnToProgramFolder(); });
  // After a release the three arrays are empty and come back filled with zeros. When creation runs
  // again without a release, the bounds already match and the old numbers are kept.
  ResizeKeeping3(kova::CurrentSession().Settings().variogramValues, 5, 6, 11);
  ResizeKeeping3(kova::CurrentSession().Settings().variogramLags, 5, 6, 11);
  ResizeKeeping3(kova::CurrentSession().Settings().variogramPairs, 5, 6, 11);
  // Made only when empty, as 6 rows of 11 zeros; the bounds match the last two of the arrays
  // above, so one pair of indexes serves both.
  if (kova::CurrentSession().Settings().variogramPairCounts.empty())
    kova::CurrentSession().Settings().variogramPairCounts.assign(6, std::vector<long>(11, 0));
  kova::CurrentSession().Settings().numberOfHistogramBins = 10;
  kova::CurrentSession().Settings().cutoffIndex = 0;
  vbrt::IgnoreErrors([] { modMiscellaneousCode::ReturnToProgramFolder(); });
  gbStepParametersOK = false;
}

// The records of the project and its variogram arrays.
void ReleaseProjectObjects() {
  kova::Session &session = kova::CurrentSession();
  // Each reset in this function gives up only the reference held here. An object that other code
  // still shares lives on until its last holder lets go.
  gclsCanvasEvents.reset();
  // At this point gclsCanvasEvents is already null while gclsEventSuppression still exists. Moving
  // this call changes which of the two the step panel's objects can still reach as they go.
  kova::Windows().ReleaseStepPanelObjects();
  gclsEventSuppression.reset();
  session.Records().userDefinedSite.reset();
  session.Records().marssimSampleDesigns.reset();
  session.ForgetSelection();
  session.Records().marssimSampleDesign.reset();
  session.Records().projectGridDefinition.reset();
  session.Records().sampleGridDefinition.reset();
  session.Records().result.reset();
  session.Records().aocSampleDesignParameters.reset();
  session.Records().remedialDesign.reset();
  session.Records().crossValidationInformation.reset();
  session.Records().quantileTestParameters.reset();
  session.Records().sampleDesignParameters.reset();
  session.Records().marssimTestParameters.reset();
  session.Records().signTestParameters.reset();
  session.Records().wilcoxonRankSumParameters.reset();
  session.Records().elipGrid.reset();
  session.Records().heldElipGrid.reset();
  session.Records().variographySets.reset();
  session.Records().layerDesigns.reset();
  session.Records().results.reset();
  session.Records().polygonLevels.reset();
  session.Records().gridDefinition.reset();
  gclsCopiedPolygon.reset();
  // Creation does not set the current polygon, so this reset is what keeps a polygon of the closed
  // project from being current in the next one.
  gclsCurrentPolygon.reset();
  session.Records().alphaBetaData.reset();
  session.Records().ecologicalRiskParameters.reset();
  session.Records().duplicatesData.reset();
  session.Records().queryParameters.reset();
  session.Records().mediaData.reset();
  session.Records().pictureProperties.reset();
  session.Records().siteBoundaries.reset();
  session.Records().dataExtent.reset();
  session.Records().ForgetTheSampleFollowingBoundary();
  session.Records().titles.reset();
  session.Records().axisFormats.reset();
  // Emptying the arrays is what gives the next project zeros: ResizeKeeping3 leaves an array of
  // the right bounds as it is, so without these three lines the old variogram numbers would carry
  // over.
  session.Settings().variogramValues.clear();
  session.Settings().variogramLags.clear();
  session.Settings().variogramPairs.clear();
}

// The report viewer, the editors, the GIS drawing and the status texts.
void ReleaseViewersAndEditors() {
  kova::Windows().ReleaseReportViewer();

  kova::CurrentSession().SetProjectKind(0);
  kova::CurrentSession().Records().geospatialParameters.reset();
  gHumanHealthTable.reset();

  // Two slots remain and both are null, so indexes 0 and 1 stay valid but the pointer found there
  // has to be tested before use.
  kova::CurrentSession().Records().gisDraw.assign(2, nullptr);
  glPictureContent = 0;
  kova::CurrentSession().Records().numberOfGISLayers = 0;
  kova::CurrentSession().Records().gisExtent = GISExtent{};

  gsStatusLoading.clear();
  gsStatusCalculating.clear();
  gsStatusGeneratingGraphic.clear();
  gsStatusReady.clear();
}

// The project file and the working copy this program made.
void CloseTheProjectFile() {
  // WritePreviousWorkspaceNames takes the project's path from the session and does nothing when it
  // is empty. The recent list must therefore be written before the release gets here.
  kova::CurrentSession().SetProjectFileName("");

  // The database is closed before its file may be deleted below. An error on closing is ignored,
  // so that the session still forgets the database and the rest of the release still runs.
  vbrt::IgnoreErrors([] {
    if (kova::CurrentSession().ProjectDatabase())
      kova::CurrentSession().ProjectDatabase()->Close();
  });
  kova::CurrentSession().ForgetProjectDatabase();

  // Only a working copy this program made goes: another program's work is never deleted.
  if (gbDeleteWorkingCopyOnRelease)
    tempfiles::RemoveIfMadeHere(kova::CurrentSession().WorkingCopyName());
  // The name is cleared only after the removal above has used it; the other way round the working
  // copy would stay on the disk.
  kova::CurrentSession().SetWorkingCopyName("");
}

// The contaminant lists and the program's counters and dates.
void ClearContaminantsAndCounters() {
  // The lists are emptied together with the count and the current contaminant further down. All of
  // them must change together, since a count left above 0 would send readers past the end of the
  // empty lists.
  kova::CurrentSession().Contaminants().names.clear();
  kova::CurrentSession().Contaminants().casNumbers.clear();
  kova::CurrentSession().Contaminants().included.clear();
  kova::CurrentSession().Contaminants().mediumOf.clear();
  kova::CurrentSession().Contaminants().ofMedium.clear();
  kova::CurrentSession().Contaminants().countPerMedium.clear();
  kova::CurrentSession().Settings().recentDateQueries.clear();
  kova::CurrentSession().Contaminants().count = 0;
  kova::CurrentSession().SetCurrentContaminant(0);
  kova::CurrentSession().SetPreviousContaminant(0);
  kova::CurrentSession().ForgetAnalyte();
  glLabelSearchMarker = 0;
  glPictureContentBeforeDistribution = 0;
  glCurrentStep = 0;
  glInterviewId = 0;
  kova::CurrentSession().Settings().numberOfSamplesMethod = 0;
  kova::CurrentSession().Settings().numberOfNewSamples = 0;
  kova::CurrentSession().Settings().sampleDesignID = 0;
  // The held design number is emptied rather than set to 0, so that "none held" stays distinct
  // from a number 0.
  kova::CurrentSession().Settings().heldSampleDesignID.reset();
  glLabelFieldIndex = 0;
  // Zero is the value between projects only: the next creation puts back 100 cost curve points, 10
  // histogram bins, and 1.0 for mapDrawSwitch and riskScenarioPossible.
  kova::CurrentSession().Settings().numberOfCostCurvePoints = 0;
  kova::CurrentSession().Settings().numberOfHistogramBins = 0;
  kova::CurrentSession().Settings().cutoffIndex = 0;
  kova::CurrentSession().Settings().plotRadius = 0;
  kova::CurrentSession().Settings().mapDrawSwitch = 0;
  kova::CurrentSession().Settings().riskScenarioPossible = 0;
  kova::CurrentSession().Settings().priorDataBlockXSize = 0;
  kova::CurrentSession().Settings().priorDataBlockYSize = 0;
  kova::CurrentSession().Settings().numberOfBayesianSamples = 0;
  gdDragOffsetTop = 0;
  gdDragOffsetLeft = 0;
  kova::CurrentSession().Settings().defaultLayerDesignName.clear();
  kova::CurrentSession().Settings().maximumDate.clear();
  kova::CurrentSession().Settings().minimumDate.clear();
  // The vector is left with no elements, so even element 1 cannot be read until the next creation
  // assigns six again.
  kova::CurrentSession().Settings().analysisIsSetUp.clear();
}

// The switches back to their starting values.
void ResetSwitches() {
  gbUserBoundariesAreDefined = false;
  gbSuppressClickEvent = false;
  kova::CurrentSession().Settings().useCollocatedData = false;
  gbChangingPolygonLevels = false;
  kova::CurrentSession().SetProjectHasSampleData(false);
  kova::CurrentSession().Settings().coreSamples = false;
  gbNullPictureShown = false;
  kova::CurrentSession().Settings().useOnlySelectedData = false;
  gbStepParametersOK = false;
  kova::CurrentSession().Settings().simulatedSampling = true;
  kova::CurrentSession().Settings().initialSampleDesigns = true;
  gbShowOnlyActivePolygons = true;
  kova::CurrentSession().Settings().showOnlyRegisteredContaminants = true;
  // Creation does not set this flag, so it is false from the program's start and becomes true with
  // the first release.
  gbUseDefault3DView = true;
  gbShowPicturesIn3D = false;
  gbPolygonIsBeingEdited = false;
  ResetCanvasEditingState();
  kova::CurrentSession().Settings().lastEcologicalDecisionGoal = 0;
  // CreateGlobalObjects leaves this and the next two switches alone, so the values given here are
  // the ones the next project starts with.
  kova::CurrentSession().Settings().showNumberOfPairs = true;
  kova::CurrentSession().Settings().showZeroPaired = true;
  kova::CurrentSession().Settings().showZeroValued = true;

  kova::CurrentSession().Settings().customDesignNames.clear();
  kova::CurrentSession().Settings().customDesignName.clear();
  // While this flag is true the handlers of the sample design lists do nothing. Left set by an
  // interrupted fill, it would keep those lists dead in the next project.
  gbFillingDesignList = false;
  // This record goes here and not with the others in ReleaseProjectObjects, so the steps in
  // between can still reach it.
  kova::CurrentSession().Records().riskParameters.reset();
  kova::CurrentSession().Settings().numberOfNewSamplesReturned = 0;
  kova::CurrentSession().Settings().doseCriteria.clear();
  kova::CurrentSession().Settings().costPerBlock.clear();
  kova::CurrentSession().Settings().analysisBasedDecisionAnalysis = false;
  kova::CurrentSession().Settings().useSeparationDistance = false;
  kova::CurrentSession().Settings().separationDistance = 0;
}

} // namespace

// Meant to follow a release or the program's start. Run twice in a row it replaces the records
// with new ones, but the variogram arrays keep their contents.
void CreateGlobalObjects() {
  CreateWindowsAndSiteObjects();
  // From here on every statement runs with errors ignored.
  CreateTestParameters();
  CreateDesignAndLayerObjects();
  CreateQueryPictureAndRiskObjects();
  // Has to come after CreateQueryPictureAndRiskObjects: it sets values through pictureProperties
  // and riskParameters, which that step makes and which a release leaves null.
  SetDefaultsAndVariogramArrays();
}

// Records and viewers are let go first, then the database is closed and the working copy removed,
// and the counters and switches follow. The settings database, the version text, gwsDefault and
// gsProgramFolder are not touched and stay usable afterwards.
void ReleaseGlobalObjects() {
  ReleaseProjectObjects();
  ReleaseViewersAndEditors();
  CloseTheProjectFile();
  ClearContaminantsAndCounters();
  ResetSwitches();
}

void ResetWindows() {
  // Once cleared, no list position maps to an interview of the closed project. A position has to
  // be checked against the size of the vector before it is looked up.
  galInterviewIdOfComboIndex.clear();
  // ReleaseGlobalObjects makes this call too, so when both functions run in a row the second call
  // finds the viewer already released.
  kova::Windows().ReleaseReportViewer();
  kova::Windows().ResetWindows();
}

} // namespace modGlobalVariables
