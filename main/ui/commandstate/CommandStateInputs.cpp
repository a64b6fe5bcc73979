/*
 * Copies the session and global state that the command rules need into one plain struct, and
 * answers questions about which canvas tools are active. Values that belong to an object which may
 * not exist go through ReadFrom, which yields an empty optional in that case; the others are
 * copied directly. Rules then work on this copy, so they see the same values from the first rule
 * of a run to the last.
 */
#include "main/ui/commandstate/CommandStateInputs.h"

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureContentTests.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/RtError.h"

namespace commandstate {

namespace {

// Works for an owner that can be tested and dereferenced like a pointer. The read function gets a
// reference and is called only when the owner exists, so the lambdas below need no null test of
// their own.
template <class Owner, class Read>
auto ReadFrom(const Owner &owner, Read read) -> std::optional<decltype(read(*owner))> {
  if (!owner)
    return std::nullopt;
  return read(*owner);
}

CanvasModes ModesOf(const clsCanvasEvents &events) {
  // The values are matched to the CanvasModes fields by position. All six are bool, so a changed
  // order here or in the struct would still compile and would mix up the tools.
  return CanvasModes{events.ShiftingPicture(), events.MeasuringDistance(),  events.ZoomingIn(),
                     events.ZoomingOut(),      events.PolygonEditingIsOn(), events.AddingJudgmentalPoints()};
}

std::optional<bool> OfficiallyAssigned(long contaminant) {
  const auto &assigned = kova::CurrentSession().Contaminants().registered;
  // With a list of 5 entries, the numbers 0 to 4 give an answer, while -1 and 5 give an empty one.
  // The sign is tested before the cast to an unsigned type.
  if (contaminant < 0 || static_cast<size_t>(contaminant) >= assigned.size())
    return std::nullopt;
  return static_cast<bool>(assigned[static_cast<size_t>(contaminant)]);
}

} // namespace

// A new mode flag has to be added here and to the six Non... methods below, each of which leaves
// out exactly one flag.
bool CanvasModes::CanvasEventInProgress() const {
  return shiftingPicture || measuringDistance || zoomingIn || zoomingOut || polygonEditingIsOn ||
         addingJudgmentalPoints;
}
bool CanvasModes::NonShiftingEventInProgress() const {
  return measuringDistance || zoomingIn || zoomingOut || polygonEditingIsOn || addingJudgmentalPoints;
}
// With only zoomingIn set this is false, while CanvasEventInProgress and the other five Non...
// methods are true.
bool CanvasModes::NonZoomInEventInProgress() const {
  return shiftingPicture || measuringDistance || zoomingOut || polygonEditingIsOn || addingJudgmentalPoints;
}
bool CanvasModes::NonZoomOutEventInProgress() const {
  return shiftingPicture || measuringDistance || zoomingIn || polygonEditingIsOn || addingJudgmentalPoints;
}
bool CanvasModes::NonMeasuringEventInProgress() const {
  return shiftingPicture || zoomingIn || zoomingOut || polygonEditingIsOn || addingJudgmentalPoints;
}
bool CanvasModes::NonJudgmentalEventInProgress() const {
  return shiftingPicture || measuringDistance || zoomingIn || zoomingOut || polygonEditingIsOn;
}
bool CanvasModes::NonPolygonEventIsInProgress() const {
  return shiftingPicture || measuringDistance || zoomingIn || zoomingOut || addingJudgmentalPoints;
}

CommandStateInputs GatherCommandStateInputs() {
  using namespace modGlobalVariables;
  CommandStateInputs in;
  in.projectFileType = kova::CurrentSession().ProjectKind();
  in.projectFileName = kova::CurrentSession().ProjectFileName();
  in.pictureContent = glPictureContent;
  in.nullPictureIsShown = gbNullPictureShown;
  in.currentContaminantNumber = kova::CurrentSession().CurrentContaminant();
  in.numberOfContaminants = kova::CurrentSession().Contaminants().count;
  in.showPicturesIn3D = gbShowPicturesIn3D;
  in.projectHasMeasuredData = kova::CurrentSession().ProjectHasSampleData();
  // Uses the same analyte number as currentContaminantNumber above, so the two describe the same
  // entry.
  in.currentContaminantIsOfficiallyAssigned = OfficiallyAssigned(kova::CurrentSession().CurrentContaminant());
  in.canvas = ReadFrom(gclsCanvasEvents, ModesOf);
  in.mediaId =
      ReadFrom(kova::CurrentSession().Records().mediaData, [](const clsMediaData &m) { return m.MediaId(); });
  in.mediaAreAvailableForHumanHealth =
      ReadFrom(kova::CurrentSession().Records().mediaData,
               [](const clsMediaData &m) { return m.MediaAreAvailableForHumanHealth(); });
  in.mediaAreAvailableForEcological =
      ReadFrom(kova::CurrentSession().Records().mediaData,
               [](const clsMediaData &m) { return m.MediaAreAvailableForEcological(); });
  in.selectedAnalysis = ReadFrom(kova::CurrentSession().Records().analysisTypes,
                                 [](const clsAnalysisTypes &a) { return a.SelectedAnalysis(); });
  // The name lookup can fail even when the object exists. The error is then dropped and
  // selectedAnalysisName stays empty, while the selectedAnalysis read above is kept.
  if (kova::CurrentSession().Records().analysisTypes)
    vbrt::IgnoreErrors([&] {
      in.selectedAnalysisName = kova::CurrentSession().Records().analysisTypes->Name(
          kova::CurrentSession().Records().analysisTypes->SelectedAnalysis());
    });
  // A missing collection gives an empty value, not 0: rules on the count skip an empty one and
  // leave the menu as it is, but disable the menu for 0.
  in.numberOfLockedDesigns =
      ReadFrom(kova::CurrentSession().Records().marssimSampleDesigns,
               [](const colMARSSIMSampleDesigns &c) { return c.NumberOfLockedDesigns(); });
  in.numberOfHTMLReports = ReadFrom(kova::CurrentSession().Records().htmlReports,
                                    [](const colHTMLReports &c) { return c.Count(); });
  // Asked for the same glPictureContent that is stored in pictureContent, so both fields speak of
  // one picture.
  in.pictureContentHasNoColorLegend =
      plot::CurrentPictureContentTests().PictureContentHasNoColorLegend(glPictureContent);
  in.goalId = glInterviewId;
  in.numberOfGISLayers = kova::CurrentSession().Records().numberOfGISLayers;
  in.dataAre3D = kova::CurrentSession().Settings().dataAre3D;
  return in;
}

} // namespace commandstate
