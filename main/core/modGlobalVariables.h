#pragma once
// The program-wide state: every object, collection, flag, number and work array that the
// subsystems of the main program share. CreateGlobalObjects creates the objects and gives
// the variables their start values in a fixed order; ReleaseGlobalObjects drops them;
// ResetWindows brings the windows back to their look without a project. The windows the
// state creates, holds and resets (the step forms, the interview, the polygon point
// editor, the finder) are held by main/ui and reached through kova::Windows().
//
// Arrays that the program indexes from 1 are vectors whose element 0 is unused.
// Per-contaminant arrays hold the contaminants followed by the 11 pooled entries.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/ProjectRecords.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"

namespace dao {
class Database;
class Workspace;
} // namespace dao

// Records and windows of other subsystems, held by reference only.
class clsDuplicatesData;
class colLayer;
class colLayerDesigns;
class colPolygonLevels;
class clsPolygonStructure;
class clsGISDraw;
class clsMARSSIMSampleDesign;
class colMARSSIMSampleDesigns;
class clsSampleDesignParameters;
class clsSignTestParameters;
class clsWilcoxonRankSumParameters;
class clsQuantileTestParameters;
class clsAOCSampleDesignParameters;
class clsElipGrid;
class clsMorvelEllipGridParameters;
class clsCrossValidationInformation;
class colVariographySets;
class clsAlphaBetaData;
class clsResult;
class colResults;
class colHTMLReports;
class colLegends;
class colTitles;
class colAxisFormats;
class colGeospatialParameters;
class clsGraphStructure;
class HumanHealthTable;

namespace modGlobalVariables {

using GISExtent = kova::GISExtent;

// --- items that start-up owns; they live until the program ends ---
extern std::shared_ptr<dao::Database> gdbSettings;
extern std::string gsVersionText;

// --- state created by CreateGlobalObjects, in the order it sets them ---
extern long glLabelSearchMarker;
extern long glPictureContentBeforeDistribution;
extern bool gbUserBoundariesAreDefined;
extern std::shared_ptr<clsCanvasEvents> gclsCanvasEvents;
extern std::shared_ptr<clsEventSuppression> gclsEventSuppression;
extern long glCurrentStep;
extern bool gbSuppressClickEvent;
extern bool gbChangingPolygonLevels;
extern long glInterviewId;
extern bool gbDrawingSiteExtent;
extern std::shared_ptr<clsPolygonStructure> gclsCopiedPolygon;
extern bool gbShowOnlyActivePolygons;
extern long glDrawingTool;
extern std::shared_ptr<HumanHealthTable> gHumanHealthTable;
extern bool gbNullPictureShown;
extern double gdDragOffsetTop;
extern double gdDragOffsetLeft;
extern long glLabelFieldIndex;
extern std::string gsStatusLoading;
extern std::string gsStatusCalculating;
extern std::string gsStatusGeneratingGraphic;
extern std::string gsStatusReady;
extern dao::Workspace *gwsDefault;
extern std::string gsProgramFolder;
extern bool gbStepParametersOK;

// --- state the creation does not set; its owners fill it ---
extern long glPictureContent;
extern std::string gsProgramDrive;
extern std::string gsUserFolder;
extern std::string gsUserDrive;
extern std::vector<long> galInterviewIdOfComboIndex;
extern std::shared_ptr<clsPolygonStructure> gclsCurrentPolygon;
// Flags that the release sets true.
extern bool gbUseDefault3DView;
// Whether the release deletes the working copy. Starts true so that Close, Open and New
// do not leave a full copy of the project behind; the import and New Contaminant set it
// false around their own reset.
extern bool gbDeleteWorkingCopyOnRelease;
// The design-list fill flag: true while code refills the sample design lists, whose
// handlers then do nothing.
extern bool gbFillingDesignList;

// What the positions of the step panel's lists stand for: the design type of each sample
// design list position (0-based), the contaminant of each data name list entry (1-based;
// entry 0 answers an empty selection), the interpolation method of each method list
// position + 1 and the correlation model code of each model list position.
extern std::vector<long> galDesignTypeOfComboIndex;
extern std::vector<long> galContaminantOfAnalytePosition;
extern std::vector<long> galMethodOfComboIndex;
extern std::vector<long> galCorrelationModelOfComboIndex;
// Set while the variogram model is fitted automatically.
extern bool gbAutoFitInProgress;
// Whether the last sample design prints the layer with its samples.
extern bool gbPrintLayerWithSample;
// Makes the step panel rebuild the analysis at its next refresh.
extern bool gbRebuildAnalysis;
// Pictures go to the 3D viewer; follows the check mark of "Show 3d View".
extern bool gbShowPicturesIn3D;
// Set by the plot window while the vertices of the selected polygon are shown.
extern bool gbPolygonIsBeingEdited;
// The table name of the MARSSIM rank-sum parameter record.
inline constexpr const char *kMARSSIMWilcoxonRankSumTableName = "MARSSIM Wilcoxon Rank Sum Parameters";

// Creates every program-wide object and gives the variables their start values.
void CreateGlobalObjects();
// Drops the program-wide objects, clears the variables and closes the project database.
void ReleaseGlobalObjects();
// Brings every window back to its look without a project.
void ResetWindows();

} // namespace modGlobalVariables
