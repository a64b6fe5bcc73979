/*
 * Maps a picture content number to the function that draws it, and gives those functions their
 * view of the current contaminant. The readers in the current namespace go to the session on each
 * call, so a choice made in a window shows in the next read. Simple values fall back to 0, false
 * or an empty name when their record or list entry is absent, while Settings and Variography raise
 * an error because they must return an object.
 */
#include "main/plot/PictureContents.h"

#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcherWindows.h"
#include "main/plot/PictureRun.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/RtError.h"

namespace plot {

// Callers have to test the result before calling it. At the edges of the reserved range, 44 gives
// null, 45 and 61 give StoredResultBranch, and 62 gives null again.
PictureBranch BranchOfContent(long pictureContent) {
  switch (pictureContent) {
  case 1:
    return DataPlotBranch;
  case 5:
    return CorrelationModelBranch;
  case 7:
    return GridOverlayBranch;
  case 8:
    return EstimatesBranch;
  case 9:
    return ProbabilityBranch;
  case 10:
    return AreaOfConcernBranch;
  case 11:
    return EmptyPlotBranch;
  case 12:
    return CostBranch;
  case 13:
    return NewSamplesBranch;
  case 14:
    return VarianceBranch;
  case 17:
  case 18:
  case 32:
  case 33:
    return RiskAndDoseBranch;
  case 19:
  case 20:
    return DataScreenBranch;
  case 23:
  case 24:
    return BayesianUpdateBranch;
  case 30:
  case 31:
    return StoredPriorBranch;
  case 34:
    return RoseDiagramBranch;
  case 36:
  case 37:
  case 39:
    return SoftAndCrossValidationBranch;
  case 40:
    return SoftDataCostBranch;
  case 41:
    return StoredResultBranch;
  case 42:
    return MARSSIMDataPlotBranch;
  default:
    // The reserved numbers only draw (nothing) and finish.
    return pictureContent >= 45 && pictureContent <= 61 ? StoredResultBranch : nullptr;
  }
}

namespace current {

namespace {
template <class T> T &Entry(std::vector<T> &values, long index) {
  if (index < 0)
    vbrt::Raise(9);
  if (values.size() <= static_cast<size_t>(index))
    values.resize(static_cast<size_t>(index) + 1, T{});
  return values[static_cast<size_t>(index)];
}

// The per-contaminant collections are looked up by the index as decimal text, so contaminant 3 is
// found under "3".
std::string Key() {
  return std::to_string(Index());
}
} // namespace

long Index() {
  return kova::CurrentSession().CurrentContaminant();
}

// The empty name is static because a reference is returned; a local string would be gone by the
// time the caller read it.
const std::string &Name() {
  static const std::string none;
  const long i = Index();
  return i >= 0 && static_cast<size_t>(i) < kova::CurrentSession().Contaminants().names.size()
             ? kova::CurrentSession().Contaminants().names[static_cast<size_t>(i)]
             : none;
}

// The fallback 0 differs from kGeobayesianMedium, so without a media record the branches do not
// treat the data as a prior.
long Medium() {
  return kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                    : 0;
}

long SupportingContaminant() {
  const auto &support = kova::CurrentSession().Contaminants().softDataSupport;
  const long i = Index();
  return i >= 0 && static_cast<size_t>(i) < support.size() ? support[static_cast<size_t>(i)] : 0;
}

// Raises error 91 while the session has no parameter collection, so call it after the parameter
// check.
clsGeospatialParameters &Settings() {
  if (!kova::CurrentSession().Records().geospatialParameters)
    vbrt::Raise(91);
  return *kova::CurrentSession().Records().geospatialParameters->Item(Key());
}

clsVariographySet &Variography() {
  if (!kova::CurrentSession().Records().variographySets)
    vbrt::Raise(91);
  return *kova::CurrentSession().Records().variographySets->Item(Key());
}

// Tests the record and the cutoff range 0 to 10 first, so that a missing set or an index such as
// 11 gives false and Variography is not reached.
bool LogNormal() {
  if (!kova::CurrentSession().Records().variographySets ||
      kova::CurrentSession().Settings().cutoffIndex < 0 || kova::CurrentSession().Settings().cutoffIndex > 10)
    return false;
  return Variography().Cutoff(kova::CurrentSession().Settings().cutoffIndex).LogNormal;
}

double ProbabilisticThreshold() {
  return kova::CurrentSession().Records().remedialDesign
             ? kova::CurrentSession().Records().remedialDesign->ProbabilisticThreshold()
             : 0;
}

double CostPerUnitVolume() {
  const long i = Index();
  return i >= 0 && static_cast<size_t>(i) < kova::CurrentSession().Settings().costPerBlock.size()
             ? kova::CurrentSession().Settings().costPerBlock[static_cast<size_t>(i)]
             : 0;
}

long ContaminantsOfMedium() {
  const long medium = Medium();
  return medium >= 0 &&
                 static_cast<size_t>(medium) < kova::CurrentSession().Contaminants().countPerMedium.size()
             ? kova::CurrentSession().Contaminants().countPerMedium[static_cast<size_t>(medium)]
             : 0;
}

// The window reports through its reference argument. A result of false means only that it was not
// cancelled; SupportingContaminant may still be 0 and has to be read again.
bool HardDataSupportCancelled(PictureRun &run) {
  bool cancelled = false;
  run.Windows().ChangeSoftModelThreshold(cancelled);
  return cancelled;
}

} // namespace current

} // namespace plot
