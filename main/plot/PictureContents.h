#pragma once
// The branches of the picture dispatcher, one per picture content (19 and 20 share one),
// and what they read of the current contaminant. A number without a branch is only reset
// and finished by the dispatcher.
#include <string>

class clsGeospatialParameters;
class clsVariographySet;

namespace plot {

class PictureRun;

using PictureBranch = void (*)(PictureRun &);

// The branch of a picture content; null for a number without one.
PictureBranch BranchOfContent(long pictureContent);

// --- contents 1 to 14 ---
void DataPlotBranch(PictureRun &run);         // 1
void CorrelationModelBranch(PictureRun &run); // 5
void GridOverlayBranch(PictureRun &run);      // 7
void EstimatesBranch(PictureRun &run);        // 8
void ProbabilityBranch(PictureRun &run);      // 9
void AreaOfConcernBranch(PictureRun &run);    // 10
void EmptyPlotBranch(PictureRun &run);        // 11
void CostBranch(PictureRun &run);             // 12
void NewSamplesBranch(PictureRun &run);       // 13
void VarianceBranch(PictureRun &run);         // 14
// --- contents 17 to 34 ---
void RiskAndDoseBranch(PictureRun &run);    // 17, 18, 32, 33
void DataScreenBranch(PictureRun &run);     // 19, 20
void BayesianUpdateBranch(PictureRun &run); // 23, 24
void StoredPriorBranch(PictureRun &run);    // 30, 31
void RoseDiagramBranch(PictureRun &run);    // 34
// --- contents 36 to 61 ---
void SoftAndCrossValidationBranch(PictureRun &run); // 36, 37, 39
void SoftDataCostBranch(PictureRun &run);           // 40
void StoredResultBranch(PictureRun &run);           // 41, 45 to 61
void MARSSIMDataPlotBranch(PictureRun &run);        // 42

// What the branches read of the current contaminant (or prior data set).
namespace current {
// The medium of "Geobayesian Data", under which prior data sets are registered.
inline constexpr long kGeobayesianMedium = 8;
long Index();
const std::string &Name();
long Medium();
// The contaminant's supporting hard-data contaminant (0 while none), as the project keeps it.
long SupportingContaminant();
clsGeospatialParameters &Settings();
clsVariographySet &Variography();
bool LogNormal();
double ProbabilisticThreshold();
double CostPerUnitVolume();
long ContaminantsOfMedium();
// Shows the "Hard Data Support" window for the current prior; true when cancelled.
[[nodiscard]] bool HardDataSupportCancelled(PictureRun &run);
} // namespace current

} // namespace plot
