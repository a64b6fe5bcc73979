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

std::shared_ptr<dao::Database> gdbSettings;
std::string gsVersionText;

long glLabelSearchMarker = 0;
long glPictureContentBeforeDistribution = 0;
bool gbUserBoundariesAreDefined = false;
std::shared_ptr<clsCanvasEvents> gclsCanvasEvents;
std::shared_ptr<clsEventSuppression> gclsEventSuppression;
std::shared_ptr<colHTMLReports> gcolHTMLReports;
long glCurrentStep = 0;
std::shared_ptr<clsDataSpatialExtent> gclsUserDefinedSite;
std::string gsDefaultLayerDesignName;
bool gbSuppressClickEvent = false;
bool gbUseCollocatedData = false;
bool gbChangingPolygonLevels = false;
std::shared_ptr<colMARSSIMSampleDesigns> gcolMARSSIMSampleDesigns;
std::shared_ptr<clsMARSSIMSampleDesign> gclsMARSSIMSampleDesign;
std::shared_ptr<clsGraphStructure> gclsGraphStructure;
std::shared_ptr<clsGridDefinition> gclsProjectGridDefinition;
std::shared_ptr<clsGridDefinition> gclsSampleGridDefinition;
std::shared_ptr<clsResult> gclsResult;
std::shared_ptr<clsAOCSampleDesignParameters> gclsAOCSampleDesignParameters;
std::shared_ptr<clsRemedialDesign> gclsRemedialDesign;
std::shared_ptr<clsCrossValidationInformation> gclsCrossValidationInformation;
std::shared_ptr<clsQuantileTestParameters> gclsQuantileTestParameters;
std::shared_ptr<clsSampleDesignParameters> gclsSampleDesignParameters;
std::shared_ptr<clsSignTestParameters> gclsSignTestParameters;
std::shared_ptr<clsSampleDesignParameters> gclsMARSSIMTestParameters;
std::shared_ptr<clsWilcoxonRankSumParameters> gclsWilcoxonRankSumParameters;
bool gbSimulatedSampling = false;
bool gbInitialSampleDesigns = false;
bool gbKOVAFileHasHardData = false;
std::shared_ptr<clsElipGrid> gclsElipGrid;
long glInterviewId = 0;
bool gbCoreSamples = false;
std::shared_ptr<colResults> gcolResults;
std::shared_ptr<clsGridDefinition> gclsGridDefinition;
std::shared_ptr<colLayer> gcolLayer;
std::shared_ptr<clsMorvelEllipGridParameters> gclsMorvelEllipGridParameters;
std::shared_ptr<colPolygonLevels> gcolPolygonLevels;
long glNumberOfSamplesMethod = 0;
bool gbDrawingSiteExtent = false;
std::shared_ptr<clsPolygonStructure> gclsCopiedPolygon;
bool gbShowOnlyActivePolygons = false;
bool gbPriorHoldsOnlyDefaultValues = false;
long glDrawingTool = 0;
std::shared_ptr<clsAlphaBetaData> gclsAlphaBetaData;
std::shared_ptr<clsEcologicalRiskParameters> gclsEcologicalRiskParameters;
std::string gsImportDataFileName;
std::shared_ptr<clsDuplicatesData> gclsDuplicatesData;
std::shared_ptr<clsQueryParameters> gclsQueryParameters;
std::string gsMaximumDate;
std::string gsMinimumDate;
std::shared_ptr<clsDataSpatialExtent> gclsSiteBoundaries;
std::shared_ptr<clsDataSpatialExtent> gclsDataExtent;
std::shared_ptr<clsPictureProperties> gclsPictureProperties;
std::vector<std::string> gasLegendKeys;
std::shared_ptr<colLegends> gcolLegends;
std::shared_ptr<colTitles> gcolTitles;
std::shared_ptr<colAxisFormats> gcolAxisFormats;
std::shared_ptr<colGeospatialParameters> gcolGeospatialParameters;
std::shared_ptr<ScenarioParameterEditor> gScenarioParameterEditor;
std::shared_ptr<HumanHealthTable> gHumanHealthTable;
std::shared_ptr<ToxicologicalEditor> gToxicologicalEditor;
bool gbNullPictureShown = false;
std::shared_ptr<clsRiskParameters> gclsRiskParameters;
std::shared_ptr<clsAnalysisTypes> gclsAnalysisTypes;
std::vector<bool> gabAnalysisIsSetUp;
double gdDragOffsetTop = 0;
double gdDragOffsetLeft = 0;
std::vector<std::string> gasStatisticalFormats;
long glNumberOfCostCurvePoints = 0;
long glNumberOfGISLayers = 0;
long glLabelFieldIndex = 0;
std::string gsStatusLoading;
std::string gsStatusCalculating;
std::string gsStatusGeneratingGraphic;
std::string gsStatusReady;
std::vector<long> galContaminantsPerMedium;
dao::Workspace *gwsDefault = nullptr;
double gdMapDrawSwitch = 0;
double gdRiskScenarioPossible = 0;
double gdPriorDataBlockXSize = 0;
double gdPriorDataBlockYSize = 0;
long glNumberOfBayesianSamples = 0;
std::shared_ptr<clsMediaData> gclsMediaData;
std::string gsProgramFolder;
std::vector<std::vector<std::vector<double>>> gadVariogramValues;
std::vector<std::vector<std::vector<double>>> gadVariogramLags;
std::vector<std::vector<std::vector<long>>> galVariogramPairs;
std::vector<std::vector<long>> galVariogramPairCounts;
long glNumberOfHistogramBins = 0;
long glCutoffIndex = 0;
bool gbStepParametersOK = false;

long glPictureContent = 0;
std::vector<std::shared_ptr<clsGISDraw>> gaclsGISDraw;
GISExtent gGISExtent;
double gdPlotRadius = 0;
long glNumberOfNewSamples = 0;
bool gbUseOnlySelectedData = false;
long glSampleDesignID = 0;
std::string gsProgramDrive;
std::string gsUserFolder;
std::string gsUserDrive;
std::vector<std::string> gasRecentDateQueries;
std::vector<long> galInterviewIdOfComboIndex;
std::vector<long> galDesignTypeOfComboIndex;
std::vector<long> galContaminantOfAnalytePosition{0};
std::vector<long> galMethodOfComboIndex;
std::vector<long> galCorrelationModelOfComboIndex;
std::string gsPriorLayerDesignName;
bool gbThreeDFramework = false;
bool gbAutoFitInProgress = false;
bool gbPrintLayerWithSample = false;
bool gbRebuildAnalysis = false;
std::shared_ptr<colLayerDesigns> gcolLayerDesigns;
std::shared_ptr<colVariographySets> gcolVariographySets;
std::shared_ptr<clsPolygonStructure> gclsCurrentPolygon;
bool gbShowOnlyRegisteredContaminants = false;
bool gbUseDefault3DView = false;
bool gbShowNumberOfPairs = false;
bool gbShowZeroPaired = false;
bool gbShowZeroValued = false;
bool gbDeleteWorkingCopyOnRelease = true;
bool gbShowPicturesIn3D = false;
bool gbPolygonIsBeingEdited = false;
double gdLastEcologicalDecisionGoal = 0;
std::vector<std::string> gasCustomDesignNames;
std::string gsCustomDesignName;
bool gbFillingDesignList = false;
long glNumberOfNewSamplesReturned = 0;
std::vector<double> gadDoseCriteria;
std::vector<double> gadCostPerBlock;
bool gbAnalysisBasedDecisionAnalysis = false;
bool gbUseSeparationDistance = false;
double gdSeparationDistance = 0;

namespace {

template <typename T>
void ResizeKeeping3(std::vector<std::vector<std::vector<T>>> &array, size_t n1, size_t n2, size_t n3) {
  // Existing arrays of other bounds are left alone.
  if (!array.empty() && (array.size() != n1 || array[0].size() != n2 || array[0][0].size() != n3))
    return;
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
  kova::Windows().LoadPlotWindow();
  gbUserBoundariesAreDefined = false;
  gclsCanvasEvents = std::make_shared<clsCanvasEvents>();
  gclsEventSuppression = std::make_shared<clsEventSuppression>();
  kova::Windows().CreateReportViewer();
  gcolHTMLReports = std::make_shared<colHTMLReports>();
  // The equation pictures of the risk models ship with the program, beside its databases.
  gcolHTMLReports->setRiskSupportDirectory(forms::AppPaths::installDataFolder().toStdString() +
                                           "/RiskModels");
  kova::Windows().CreatePolygonPointEditor();
  glCurrentStep = 0;
  gclsUserDefinedSite = std::make_shared<clsDataSpatialExtent>();
  gsDefaultLayerDesignName = "Surface Only";
  gbSuppressClickEvent = false;
  gbUseCollocatedData = false;
  gbChangingPolygonLevels = false;
  gcolMARSSIMSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
  kova::CurrentSession().NewSelection();
  gclsMARSSIMSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
  gclsGraphStructure = std::make_shared<clsGraphStructure>();
  gclsProjectGridDefinition = std::make_shared<clsGridDefinition>();
  gclsSampleGridDefinition = std::make_shared<clsGridDefinition>();
  gclsResult = std::make_shared<clsResult>();
  kova::Windows().CreateStepPanelObjects();
}

// The test parameters of the analyses with their table names.
void CreateTestParameters() {
  vbrt::IgnoreErrors([] { kova::Windows().SizeStepForms(); });
  vbrt::IgnoreErrors(
      [] { gclsAOCSampleDesignParameters = std::make_shared<clsAOCSampleDesignParameters>(); });
  vbrt::IgnoreErrors([] {
    gclsRemedialDesign = std::make_shared<clsRemedialDesign>();
    gclsRemedialDesign->setDecisionFrameworkScale(1);
  });
  vbrt::IgnoreErrors([] {
    gclsCrossValidationInformation = std::make_shared<clsCrossValidationInformation>();
    gclsCrossValidationInformation->setReportCrossValidationResults(true);
  });
  vbrt::IgnoreErrors([] { gclsQuantileTestParameters = std::make_shared<clsQuantileTestParameters>(); });
  vbrt::IgnoreErrors([] { gclsSampleDesignParameters = std::make_shared<clsSampleDesignParameters>(); });
  vbrt::IgnoreErrors([] { gclsSignTestParameters = std::make_shared<clsSignTestParameters>(); });
  vbrt::IgnoreErrors([] { gclsMARSSIMTestParameters = std::make_shared<clsSampleDesignParameters>(); });
  vbrt::IgnoreErrors(
      [] { gclsWilcoxonRankSumParameters = std::make_shared<clsWilcoxonRankSumParameters>(); });
  vbrt::IgnoreErrors([] {
    gclsSignTestParameters->setTableName("Sign Test Parameters");
    gclsWilcoxonRankSumParameters->setTableName("Wilcoxon Rank Sum Parameters");
    gclsQuantileTestParameters->setTableName("Quantile Test Parameters");
    gclsMARSSIMTestParameters->SignTestParameters()->setTableName("MARSSIM Sign Test Parameters");
    gclsMARSSIMTestParameters->WilcoxonRankSumParameters()->setTableName(kMARSSIMWilcoxonRankSumTableName);
  });
}

// The sample design, layer, polygon and duplicate records and their switches.
void CreateDesignAndLayerObjects() {
  gbSimulatedSampling = true;
  gbInitialSampleDesigns = true;
  gbKOVAFileHasHardData = false;
  vbrt::IgnoreErrors([] { gclsElipGrid = std::make_shared<clsElipGrid>(); });
  glInterviewId = 0;
  gbCoreSamples = false;
  vbrt::IgnoreErrors([] { gcolResults = std::make_shared<colResults>(); });
  vbrt::IgnoreErrors([] { gclsGridDefinition = std::make_shared<clsGridDefinition>(); });
  vbrt::IgnoreErrors([] { gcolLayer = std::make_shared<colLayer>(); });
  vbrt::IgnoreErrors(
      [] { gclsMorvelEllipGridParameters = std::make_shared<clsMorvelEllipGridParameters>(); });
  vbrt::IgnoreErrors([] { gcolPolygonLevels = std::make_shared<colPolygonLevels>(); });
  glNumberOfSamplesMethod = 0;
  gbDrawingSiteExtent = false;
  gclsCopiedPolygon.reset();
  gbShowOnlyActivePolygons = true;
  vbrt::IgnoreErrors([] { gcolLayer->setCurrentLayerID(1); });
  glDrawingTool = 1;
  vbrt::IgnoreErrors([] { gclsAlphaBetaData = std::make_shared<clsAlphaBetaData>(); });
  gbPriorHoldsOnlyDefaultValues = false;
  vbrt::IgnoreErrors([] {
    gclsEcologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
    gclsEcologicalRiskParameters->setDecisionBasis(1);
  });
  gsImportDataFileName.clear();
  vbrt::IgnoreErrors([] {
    gclsDuplicatesData = std::make_shared<clsDuplicatesData>();
    gclsDuplicatesData->setDuplicateReductionOption(-1);
    gclsDuplicatesData->setValueOption(0);
  });
}

// The query, the extents, the picture, titles and legends, the editors and the risk and analysis records.
void CreateQueryPictureAndRiskObjects() {
  // A new project starts without the samples of the one before.
  kova::CurrentSession().ForgetAnalyte();
  vbrt::IgnoreErrors([] { gclsQueryParameters = std::make_shared<clsQueryParameters>(); });
  gsMaximumDate.clear();
  gsMinimumDate.clear();
  vbrt::IgnoreErrors([] { gclsSiteBoundaries = std::make_shared<clsDataSpatialExtent>(); });
  vbrt::IgnoreErrors([] { gclsDataExtent = std::make_shared<clsDataSpatialExtent>(); });
  vbrt::IgnoreErrors([] { gclsPictureProperties = std::make_shared<clsPictureProperties>(); });
  vbrt::IgnoreErrors([] {
    kova::CurrentSession().SetWorkingCopyName(forms::AppPaths::programFolderU8() + "/" +
                                              modMiscellaneousCode::TemporaryProjectFileName());
  });
  vbrt::IgnoreErrors([] { modGeneral::CreateDefaultLegends(gasLegendKeys, gcolLegends); });
  vbrt::IgnoreErrors([] { gcolTitles = std::make_shared<colTitles>(); });
  vbrt::IgnoreErrors([] { gcolAxisFormats = std::make_shared<colAxisFormats>(); });
  vbrt::IgnoreErrors([] { gcolGeospatialParameters = std::make_shared<colGeospatialParameters>(); });
  vbrt::IgnoreErrors([] { gScenarioParameterEditor = std::make_shared<ScenarioParameterEditor>(); });
  vbrt::IgnoreErrors([] { gHumanHealthTable = plova::Create<HumanHealthTable>(); });
  vbrt::IgnoreErrors([] { gToxicologicalEditor = std::make_shared<ToxicologicalEditor>(); });
  gbNullPictureShown = false;
  vbrt::IgnoreErrors([] {
    gclsRiskParameters = std::make_shared<clsRiskParameters>();
    gclsRiskParameters->setScenarioId(1);
    gclsRiskParameters->setPathwayId(1);
  });
  vbrt::IgnoreErrors([] {
    gclsAnalysisTypes = std::make_shared<clsAnalysisTypes>();
    gclsAnalysisTypes->setNumber(5);
    gclsAnalysisTypes->setSelectedAnalysis(1);
  });
}

// The default counts, formats and status texts, the database workspace and the variogram arrays.
void SetDefaultsAndVariogramArrays() {
  gabAnalysisIsSetUp.assign(6, false);
  gabAnalysisIsSetUp[1] = true;
  gdDragOffsetTop = 0;
  gdDragOffsetLeft = 0;
  gasStatisticalFormats.assign(22, "#.###E-###");
  gasStatisticalFormats[0].clear();
  glNumberOfCostCurvePoints = 100;
  vbrt::IgnoreErrors([] {
    gclsPictureProperties->setRadiusMultiplier(1.0);
    gclsPictureProperties->setPaperStyle(2);
  });
  glNumberOfGISLayers = 0;
  glLabelFieldIndex = 0;
  gsStatusLoading = "Loading . . . ";
  gsStatusCalculating = "Calculating . . . ";
  gsStatusGeneratingGraphic = "Generating Graphic . . . ";
  gsStatusReady = "Ready";
  galContaminantsPerMedium.assign(12, 0);
  vbrt::IgnoreErrors([] { gwsDefault = &dao::DBEngine().Workspaces(0); });
  vbrt::IgnoreErrors([] { gclsRiskParameters->setScenarioId(0); });
  gdMapDrawSwitch = 1.0;
  gdRiskScenarioPossible = 1.0;
  vbrt::IgnoreErrors([] {
    gclsRiskParameters->setTargetRisk(0.000001);
    gclsRiskParameters->setTargetIndex(1.0);
  });
  vbrt::IgnoreErrors([] {
    gclsMediaData = std::make_shared<clsMediaData>();
    gclsMediaData->setMediaId(9);
  });
  vbrt::IgnoreErrors([] { gsProgramFolder = forms::AppPaths::programFolderU8(); });
  vbrt::IgnoreErrors([] { modMiscellaneousCode::ReturnToProgramFolder(); });
  ResizeKeeping3(gadVariogramValues, 5, 6, 11);
  ResizeKeeping3(gadVariogramLags, 5, 6, 11);
  ResizeKeeping3(galVariogramPairs, 5, 6, 11);
  if (galVariogramPairCounts.empty())
    galVariogramPairCounts.assign(6, std::vector<long>(11, 0));
  glNumberOfHistogramBins = 10;
  glCutoffIndex = 0;
  vbrt::IgnoreErrors([] { modMiscellaneousCode::ReturnToProgramFolder(); });
  gbStepParametersOK = false;
}

// The records of the project and its variogram arrays.
void ReleaseProjectObjects() {
  gclsCanvasEvents.reset();
  vbrt::IgnoreErrors([] { kova::Windows().ReleaseStepPanelObjects(); });
  gclsEventSuppression.reset();
  gclsUserDefinedSite.reset();
  gcolMARSSIMSampleDesigns.reset();
  kova::CurrentSession().ForgetSelection();
  gclsMARSSIMSampleDesign.reset();
  gclsProjectGridDefinition.reset();
  gclsSampleGridDefinition.reset();
  gclsResult.reset();
  gclsAOCSampleDesignParameters.reset();
  gclsRemedialDesign.reset();
  gclsCrossValidationInformation.reset();
  gclsQuantileTestParameters.reset();
  gclsSampleDesignParameters.reset();
  gclsMARSSIMTestParameters.reset();
  gclsSignTestParameters.reset();
  gclsWilcoxonRankSumParameters.reset();
  gclsElipGrid.reset();
  gcolVariographySets.reset();
  gcolLayerDesigns.reset();
  gcolResults.reset();
  gcolPolygonLevels.reset();
  gclsGridDefinition.reset();
  gclsCopiedPolygon.reset();
  gclsCurrentPolygon.reset();
  gclsAlphaBetaData.reset();
  gclsEcologicalRiskParameters.reset();
  gclsDuplicatesData.reset();
  gclsQueryParameters.reset();
  gclsMediaData.reset();
  gclsPictureProperties.reset();
  gclsSiteBoundaries.reset();
  gclsDataExtent.reset();
  gcolTitles.reset();
  gcolAxisFormats.reset();
  gadVariogramValues.clear();
  gadVariogramLags.clear();
  galVariogramPairs.clear();
}

// The report viewer, the editors, the GIS drawing and the status texts.
void ReleaseViewersAndEditors() {
  vbrt::IgnoreErrors([] { kova::Windows().ReleaseReportViewer(); });

  kova::CurrentSession().SetProjectKind(0);
  gcolGeospatialParameters.reset();
  gScenarioParameterEditor.reset();
  gHumanHealthTable.reset();
  gToxicologicalEditor.reset();

  gaclsGISDraw.assign(2, nullptr);
  glPictureContent = 0;
  glNumberOfGISLayers = 0;
  gGISExtent = GISExtent{};

  gsStatusLoading.clear();
  gsStatusCalculating.clear();
  gsStatusGeneratingGraphic.clear();
  gsStatusReady.clear();
}

// The project file and the working copy this program made.
void CloseTheProjectFile() {
  kova::CurrentSession().SetProjectFileName("");

  vbrt::IgnoreErrors([] {
    if (kova::CurrentSession().ProjectDatabase())
      kova::CurrentSession().ProjectDatabase()->Close();
  });
  kova::CurrentSession().ForgetProjectDatabase();

  // Only a working copy this program made goes: another program's work is never deleted.
  vbrt::IgnoreErrors([] {
    if (gbDeleteWorkingCopyOnRelease)
      tempfiles::RemoveIfMadeHere(kova::CurrentSession().WorkingCopyName());
  });
  kova::CurrentSession().SetWorkingCopyName("");
}

// The contaminant lists and the program's counters and dates.
void ClearContaminantsAndCounters() {
  kova::CurrentSession().Contaminants().names.clear();
  kova::CurrentSession().Contaminants().casNumbers.clear();
  kova::CurrentSession().Contaminants().included.clear();
  kova::CurrentSession().Contaminants().mediumOf.clear();
  kova::CurrentSession().Contaminants().ofMedium.clear();
  galContaminantsPerMedium.clear();
  gasRecentDateQueries.clear();
  kova::CurrentSession().Contaminants().count = 0;
  kova::CurrentSession().SetCurrentContaminant(0);
  kova::CurrentSession().SetPreviousContaminant(0);
  kova::CurrentSession().ForgetAnalyte();
  glLabelSearchMarker = 0;
  glPictureContentBeforeDistribution = 0;
  glCurrentStep = 0;
  glInterviewId = 0;
  glNumberOfSamplesMethod = 0;
  glNumberOfNewSamples = 0;
  glSampleDesignID = 0;
  glLabelFieldIndex = 0;
  glNumberOfCostCurvePoints = 0;
  glNumberOfHistogramBins = 0;
  glCutoffIndex = 0;
  gdPlotRadius = 0;
  gdMapDrawSwitch = 0;
  gdRiskScenarioPossible = 0;
  gdPriorDataBlockXSize = 0;
  gdPriorDataBlockYSize = 0;
  glNumberOfBayesianSamples = 0;
  gdDragOffsetTop = 0;
  gdDragOffsetLeft = 0;
  gsDefaultLayerDesignName.clear();
  gsMaximumDate.clear();
  gsMinimumDate.clear();
  gabAnalysisIsSetUp.clear();
}

// The switches back to their starting values.
void ResetSwitches() {
  gbUserBoundariesAreDefined = false;
  gbSuppressClickEvent = false;
  gbUseCollocatedData = false;
  gbChangingPolygonLevels = false;
  gbKOVAFileHasHardData = false;
  gbCoreSamples = false;
  gbNullPictureShown = false;
  gbUseOnlySelectedData = false;
  gbStepParametersOK = false;
  gbSimulatedSampling = true;
  gbInitialSampleDesigns = true;
  gbShowOnlyActivePolygons = true;
  gbShowOnlyRegisteredContaminants = true;
  gbUseDefault3DView = true;
  gbShowPicturesIn3D = false;
  gbPolygonIsBeingEdited = false;
  ResetCanvasEditingState();
  gdLastEcologicalDecisionGoal = 0;
  gbShowNumberOfPairs = true;
  gbShowZeroPaired = true;
  gbShowZeroValued = true;

  gasCustomDesignNames.clear();
  gsCustomDesignName.clear();
  gbFillingDesignList = false;
  gclsRiskParameters.reset();
  glNumberOfNewSamplesReturned = 0;
  gadDoseCriteria.clear();
  gadCostPerBlock.clear();
  gbAnalysisBasedDecisionAnalysis = false;
  gbUseSeparationDistance = false;
  gdSeparationDistance = 0;
}

} // namespace

void CreateGlobalObjects() {
  CreateWindowsAndSiteObjects();
  // From here on every statement runs with errors ignored.
  CreateTestParameters();
  CreateDesignAndLayerObjects();
  CreateQueryPictureAndRiskObjects();
  SetDefaultsAndVariogramArrays();
}

void ReleaseGlobalObjects() {
  ReleaseProjectObjects();
  ReleaseViewersAndEditors();
  CloseTheProjectFile();
  ClearContaminantsAndCounters();
  ResetSwitches();
}

void ResetWindows() {
  galInterviewIdOfComboIndex.clear();
  kova::Windows().ReleaseReportViewer();
  kova::Windows().ResetWindows();
}

} // namespace modGlobalVariables
