/*
 * Answers the documentation offer's questions from the current session and the plot window, read
 * afresh at each call, as the class has no fields of its own. Questions that need a project object
 * go through Required, which raises a run-time error when the object is missing, so callers must
 * expect one. Questions about windows answer false when there is no window.
 */
#include "main/ui/results/ProgramDocumentationState.h"

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/MasterGraphControl.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/ui/plot/frmMap.h"
#include "platform/vbrt/RtError.h"

namespace reports {

namespace {

// A program-wide object the project has not made yet reads as a missing object.
template <class T> const T &Required(const std::shared_ptr<T> &object) {
  // Raise has to leave by an exception, because the pointer is dereferenced right after it.
  if (!object)
    vbrt::Raise(91);
  return *object;
}

// Contaminant 3 becomes the key "3", under which both the geospatial parameters and the
// variography sets are looked up.
std::string ContaminantKey() {
  return std::to_string(kova::CurrentSession().CurrentContaminant());
}

} // namespace

frmMap *PlotWindow() {
  // The cast gives null when the seam has no form and also when its form is not a frmMap, so
  // callers must test the result.
  plot::PlotWindowSeam *seam = plot::DrawPlotWindow();
  return seam ? dynamic_cast<frmMap *>(seam->Form()) : nullptr;
}

std::vector<bool> ProgramDocumentationState::OverlayIsShapeFile() const {
  std::vector<bool> shapes;
  // Layers count from 1 and slot 0 is not read; both limits apply, so 3 layers with a vector of
  // size 3 read slots 1 and 2. Empty slots add nothing, so a position in the result is not a layer
  // number.
  for (long i = 1; i <= kova::CurrentSession().Records().numberOfGISLayers &&
                   i < static_cast<long>(kova::CurrentSession().Records().gisDraw.size());
       ++i)
    if (kova::CurrentSession().Records().gisDraw[i])
      shapes.push_back(kova::CurrentSession().Records().gisDraw[i]->IsAShapeFile());
  return shapes;
}

bool ProgramDocumentationState::Show3DView() const {
  plot::MainWindowSeam *main = plot::DrawMainWindow();
  return main && main->Show3DView();
}

bool ProgramDocumentationState::CurrentLayerHasPolygonLevel() const {
  const auto layer = Required(kova::CurrentSession().Records().layers).CurrentLayer();
  if (!layer)
    vbrt::Raise(5);
  return layer->PolygonLevel() != nullptr;
}

long ProgramDocumentationState::ChosenInterpolationScheme() const {
  return Required(kova::CurrentSession().Records().geospatialParameters)
      .Item(ContaminantKey())
      ->ChosenInterpolationScheme();
}

results::DocumentationCutoff ProgramDocumentationState::CurrentCutoff() const {
  // The current contaminant picks the variography set, and the settings' cutoffIndex picks the
  // cutoff within it.
  const clsVariographyCutoff &cutoff = Required(kova::CurrentSession().Records().variographySets)
                                           .Item(ContaminantKey())
                                           ->Cutoff(kova::CurrentSession().Settings().cutoffIndex);
  return {cutoff.DirectionIndex, cutoff.CorrelationFirst.IsComplete(), cutoff.CorrelationSecond.IsComplete()};
}

long ProgramDocumentationState::SelectedAnalysis() const {
  return Required(kova::CurrentSession().Records().analysisTypes).SelectedAnalysis();
}

long ProgramDocumentationState::MediaId() const {
  return Required(kova::CurrentSession().Records().mediaData).MediaId();
}

long ProgramDocumentationState::SampleDesignType() const {
  return kova::CurrentSession().Settings().sampleDesignID;
}

bool ProgramDocumentationState::PictureBoxVisible() const {
  const frmMap *map = PlotWindow();
  // isHidden asks about the picture box itself; isVisible would also turn false when only a window
  // around it is hidden.
  return map && map->GraphicsPictureBox && !map->GraphicsPictureBox->isHidden();
}

bool ProgramDocumentationState::Viewer3DVisible() const {
  const frmMap *map = PlotWindow();
  return map && map->Oxel3D1 && !map->Oxel3D1->isHidden();
}

} // namespace reports
