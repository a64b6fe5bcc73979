// Judgmental samples on the canvas: markers of hand-placed samples (one per sample, a core
// through several layers sharing one core id), placed, dragged and deleted with the mouse.
#include "main/ui/plot/frmMap.h"

#include <QAbstractButton>

#include "main/core/CanvasEditingState.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsUserSample.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/modGeneralModeling.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace {
const char *const kOutside = "Sample lies out of bounds and/or outside of any polygons.";
const char *const kDroppedOutside = "Warning: Sample lies out of bounds and/or outside of any polygons.";
constexpr long kBlack = forms::RGBColor(0, 0, 0);
constexpr long kBlue = forms::RGBColor(0, 0, 255);
} // namespace

// Markers are numbered by their sample's Key, which is how the methods here get from one to the
// other.
void frmMap::PlaceMarker(long key, double x, double y) {
  JudgementalSamplePoint.Centre(key, x, y);
}

// The arrays count from 1 and slot 0 is ignored. A coordinate array that is too short throws
// through at(), whereas a short alCoreID gives the remaining samples core id 0, meaning no core.
void frmMap::AddJudgementalVertices(long alNumberofNewSamples, const std::vector<double> &adNewX,
                                    const std::vector<double> &adNewY, const std::vector<double> &adNewZ,
                                    const std::vector<long> &alCoreID, colUserSamples &acolUserSamples) {
  for (long i = 1; i <= alNumberofNewSamples; ++i) {
    JudgementalSamplePoint.Load(i);
    PlaceMarker(i, adNewX.at(i), adNewY.at(i));
    auto sample = std::make_shared<clsUserSample>();
    sample->Easting = adNewX.at(i);
    sample->Northing = adNewY.at(i);
    sample->Depth = adNewZ.at(i);
    // Keys run from 1 on every call, without asking the collection for a free one as
    // AddOneJudgmentalSample does.
    sample->Key = std::to_string(i);
    sample->CoreID = static_cast<size_t>(i) < alCoreID.size() ? alCoreID[i] : 0;
    acolUserSamples.Add(sample);
  }
}

// Takes array position i to be marker i, which holds for markers numbered as
// AddJudgementalVertices numbers them.
void frmMap::MoveJudgementalVertices(long alNumberofNewSamples, const std::vector<double> &adNewX,
                                     const std::vector<double> &adNewY) {
  // A sample whose marker is not loaded has none to move.
  for (long i = 1; i <= alNumberofNewSamples; ++i)
    if (JudgementalSamplePoint.Exists(i))
      PlaceMarker(i, adNewX.at(i), adNewY.at(i));
}

void frmMap::ConvertJudementalSampleCollectionToStandardNewSampleArrays(const colUserSamples &samples,
                                                                        std::vector<double> &adNewX,
                                                                        std::vector<double> &adNewY,
                                                                        std::vector<double> &adNewZ,
                                                                        long &alNumberofNewSamples) {
  // One slot more than there are samples, because slot 0 stays unused: three samples give arrays
  // of four. Slots follow the collection's order, not the keys, so samples with keys 1 and 3 land
  // in slots 1 and 2.
  const size_t n = static_cast<size_t>(samples.Count());
  adNewX.assign(n + 1, 0.0);
  adNewY.assign(n + 1, 0.0);
  adNewZ.assign(n + 1, 0.0);
  size_t i = 0;
  for (const auto &sample : samples) {
    ++i;
    adNewX[i] = sample->Easting;
    adNewY[i] = sample->Northing;
    adNewZ[i] = sample->Depth;
  }
  alNumberofNewSamples = static_cast<long>(n);
}

// Drops the markers and leaves the sample collection as it is.
void frmMap::RemoveAllJudgementalVertices() {
  JudgementalSamplePoint.UnloadAll();
}

void frmMap::RevealJudgementalVertices(const colUserSamples &samples, double adZCrossMin,
                                       double adZCrossMax) {
  // Both limits count as inside. Samples outside the range keep their markers, merely hidden, so a
  // later call can show them again.
  for (const auto &sample : samples)
    if (const long key = std::stol(sample->Key); JudgementalSamplePoint.Exists(key))
      JudgementalSamplePoint.SetVisible(key, adZCrossMin <= sample->Depth && sample->Depth <= adZCrossMax);
}

// Wraps the point in one-element arrays that count from 1, hence the leading 0.0 and the look at
// included[1]. Without layers, or when the test reports an error, the point counts as not
// included.
bool frmMap::PointIsIncluded(double x, double y, double z) const {
  std::vector<bool> included;
  clsErrorReport errors;
  if (!kova::CurrentSession().Records().layers)
    return false;
  modGeneralModeling::DetermineDataInclusion(
      {0.0, x}, {0.0, y}, {0.0, z}, included, *kova::CurrentSession().Records().layers,
      kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId() : 0,
      errors);
  return errors.ErrorID() == 0 && included.size() > 1 && included[1];
}

void frmMap::AddOneJudgmentalSample(double x, double y, double z, long coreID, bool visible) {
  colUserSamples &samples = *gcolUserSamples;
  auto sample = std::make_shared<clsUserSample>();
  sample->Easting = x;
  sample->Northing = y;
  sample->Depth = z;
  sample->CoreID = coreID;
  // The key is drawn from the collection before the sample joins it, and the marker is loaded
  // under that number before it can be shown or placed.
  sample->Key = samples.ReturnNewValidKey();
  samples.Add(sample);
  const long key = std::stol(sample->Key);
  JudgementalSamplePoint.Load(key);
  JudgementalSamplePoint.SetVisible(key, visible);
  PlaceMarker(key, x, y);
}

// A press on a visible marker selects it and readies it for dragging. A press elsewhere adds a
// sample, or a whole core. Either way the previous selection is dropped first.
void frmMap::JudgmentalPress(double x, double y) {
  ApplyCommandState();
  colUserSamples &samples = *gcolUserSamples;
  JudgmentalSampleIsBeingMoved = false;
  // Number 0 stands for no selection, and element 0 is the marker template, so it must not be
  // recoloured. The old marker may also have gone since it was selected.
  if (JudgementalSamplePoint.Exists(SelectedJudgmentalSampleKey) && SelectedJudgmentalSampleKey > 0) {
    JudgementalSamplePoint.SetBorderColor(SelectedJudgmentalSampleKey, kBlack);
    JudgementalSamplePoint.SetFillColor(SelectedJudgmentalSampleKey, kBlack);
  }
  SelectedJudgmentalSampleKey = 0;
  // On a north-up map the marker's lower edge has the smaller y: a top of 200 and a height of 10
  // give a bottom of 190. The min and max in the hit test then serve both directions.
  const double down = GraphicsPictureBox->ScaleHeight() < 0 ? -1.0 : 1.0;
  for (const auto &sample : samples) {
    const long key = std::stol(sample->Key);
    // Hidden markers, such as those of a core's other layers, cannot be picked.
    if (!JudgementalSamplePoint.Exists(key) || !JudgementalSamplePoint.Item(key).visible)
      continue;
    const double left = JudgementalSamplePoint.Left(key), top = JudgementalSamplePoint.Top(key);
    const double w = JudgementalSamplePoint.Width(key), h = JudgementalSamplePoint.Height(key);
    const double bottom = top + down * h;
    if (left <= x && x <= left + w && std::min(top, bottom) <= y && y <= std::max(top, bottom)) {
      JudgmentalSampleIsBeingMoved = true;
      SelectedJudgmentalSampleKey = key;
      JudgementalSamplePoint.SetBorderColor(key, kBlue);
      JudgementalSamplePoint.SetFillColor(key, kBlue);
    }
  }
  if (JudgmentalSampleIsBeingMoved)
    return;
  const double layerZ = CurrentLayerInterpolationPoint();
  // A core gets one sample for each point projected onto the active layers, tied together by a
  // fresh core id. Just the samples whose depth equals the current layer's point exactly start out
  // visible: with depths 5, 15 and 25 and a layer point of 15, the second one shows.
  if (kova::CurrentSession().Settings().coreSamples) {
    std::vector<double> xs, ys, zs;
    long count = 0;
    if (kova::CurrentSession().Records().layers)
      modGeneralModeling::ProjectPointOntoActiveLayers(x, y, *kova::CurrentSession().Records().layers, xs, ys,
                                                       zs, count);
    if (count < 1) {
      forms::MsgBox(kOutside);
      return;
    }
    const long coreID = samples.ReturnUniqueCoreID();
    for (long i = 1; i <= count; ++i)
      AddOneJudgmentalSample(xs[i], ys[i], zs[i], coreID, zs[i] == layerZ);
    return;
  }
  // A single sample is tested before it is added, so a refused press leaves neither a sample nor a
  // marker behind.
  if (!PointIsIncluded(x, y, layerZ)) {
    forms::MsgBox(kOutside);
    return;
  }
  AddOneJudgmentalSample(x, y, layerZ, 0, true);
}

// Keeps marker and sample together during the drag. No bounds are tested here; JudgmentalRelease
// does that once at the end.
void frmMap::JudgmentalMove(double x, double y) {
  if (!JudgmentalSampleIsBeingMoved)
    return;
  colUserSamples &samples = *gcolUserSamples;
  const std::string key = std::to_string(SelectedJudgmentalSampleKey);
  // A selection whose marker or sample a redraw has dropped is not moved further.
  if (!JudgementalSamplePoint.Exists(SelectedJudgmentalSampleKey))
    return;
  PlaceMarker(SelectedJudgmentalSampleKey, x, y);
  if (!samples.Contains(key))
    return;
  const auto &selected = samples.Item(key);
  selected->Easting = x;
  selected->Northing = y;
  if (selected->CoreID < 1)
    return;
  // The hidden samples of the core's other layers move too, which keeps the core vertical. Depths
  // are left unchanged.
  for (const auto &sample : samples) {
    if (sample->CoreID != selected->CoreID)
      continue;
    sample->Easting = x;
    sample->Northing = y;
    if (const long marker = std::stol(sample->Key); JudgementalSamplePoint.Exists(marker))
      PlaceMarker(marker, x, y);
  }
}

// Dropping a sample outside brings a warning but does not undo the move. The selection survives
// the release, so the sample can still be deleted.
void frmMap::JudgmentalRelease(double x, double y) {
  if (!JudgmentalSampleIsBeingMoved)
    return;
  if (!PointIsIncluded(x, y, CurrentLayerInterpolationPoint()))
    forms::MsgBox(kDroppedOutside);
  JudgmentalSampleIsBeingMoved = false;
}

void frmMap::JudgmentalDelete() {
  // The key press reaches this whatever tool is on, so sample mode is tested here.
  if (!gclsCanvasEvents || !gclsCanvasEvents->AddingJudgmentalPoints() || SelectedJudgmentalSampleKey <= 0)
    return;
  colUserSamples &samples = *gcolUserSamples;
  const std::string key = std::to_string(SelectedJudgmentalSampleKey);
  // A selection that a redraw's new collection no longer holds deletes nothing.
  if (!samples.Contains(key)) {
    SelectedJudgmentalSampleKey = 0;
    return;
  }
  const long coreID = samples.Item(key)->CoreID;
  // Keys are gathered first because removing samples while looping over the collection would
  // disturb the loop. A core goes as a whole, including samples on layers not in view.
  std::vector<std::string> doomed;
  if (coreID < 1) {
    doomed.push_back(key);
  } else {
    for (const auto &sample : samples)
      if (sample->CoreID == coreID)
        doomed.push_back(sample->Key);
  }
  for (const std::string &k : doomed) {
    samples.Remove(k);
    // Element 0 is the template, never a sample's marker.
    if (const long marker = std::stol(k); marker != 0 && JudgementalSamplePoint.Exists(marker))
      JudgementalSamplePoint.Unload(marker);
  }
  SelectedJudgmentalSampleKey = 0;
}

void frmMap::cmdDoneWithJudgmental_Click() {
  // The sample design step's Edit/Done button ends the editing.
  StepForm *design = gcolStepForms ? gcolStepForms->Item("16") : nullptr;
  // Clicking the step's own button makes both ways of finishing run the same code. If the step or
  // the button is not there, nothing happens.
  if (auto *edit = design ? design->ctlAs<QAbstractButton>("cmdEditJudgmentalDesign") : nullptr)
    edit->click();
}
