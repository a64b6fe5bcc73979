#include "main/ui/commands/CanvasCommands.h"

#include <QAction>
#include <QListWidget>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmDataPlotRadius.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/modSharedPolygonFunctions.h"
#include "main/ui/plot/frmFindLabel.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace commands {

namespace {

const char *const kNoPolygonLevelToPasteOn =
    "You can't paste your polygon here because you don't currently have a polygon level assigned to this "
    "vertical layer. It is unclear which polygon level you want to associate the newly pasted polygon with. "
    "Please select or create a new polygon level before pasting.";

// The polygon level of the current layer, or none.
std::shared_ptr<clsPolygonLevel> CurrentPolygonLevel() {
  const auto &layers = kova::CurrentSession().Records().layers;
  const std::shared_ptr<clslayer> layer = layers ? layers->CurrentLayer() : nullptr;
  return layer ? layer->PolygonLevel() : nullptr;
}

// Moves a shape by (dx, dy): an ellipse by its centre only (its second point holds its
// width and height), any other shape by both ends of every side.
void ShiftShape(clsPolygonStructure &shape, double dx, double dy) {
  if (shape.Style() == 2) {
    shape.setFirstX(1, shape.FirstX(1) + dx);
    shape.setFirstY(1, shape.FirstY(1) + dy);
    return;
  }
  for (long i = 1; i <= shape.NumberOfLines(); ++i) {
    shape.setFirstX(i, shape.FirstX(i) + dx);
    shape.setSecondX(i, shape.SecondX(i) + dx);
    shape.setFirstY(i, shape.FirstY(i) + dy);
    shape.setSecondY(i, shape.SecondY(i) + dy);
  }
}

// Refills the site step's shape list with the names of the level's shapes.
void RefillSiteStepPolygonList(const clsPolygonLevel &level) {
  if (!modGlobalVariables::gcolStepForms)
    return;
  if (StepForm *site = modGlobalVariables::gcolStepForms->Item("23"))
    if (auto *list = site->ctlAs<QListWidget>("lstPolygonsOnThisLayer"))
      modSharedPolygonFunctions::FillPolygonListBox(&level, *list,
                                                    modGlobalVariables::gbShowOnlyActivePolygons);
}

} // namespace

void CanvasCommands::SetCircleRadiusMenu() {
  frmDataPlotRadius dialog;
  dialog.exec();
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

void CanvasCommands::mnuViewMorvel() {
  // The item inverts its own check mark when it is chosen; the view follows the new mark.
  const QAction *item = mHost.MenuItem("mnuViewMorvel");
  const bool on = item && item->isChecked();
  modGlobalVariables::gbShowPicturesIn3D = on;
  try {
    plot::CurrentPictureDispatcher().MasterGraphControl();
    mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  } catch (const vbrt::RtError &error) {
    // Leaving the 3D view goes back to the 2D canvas whatever the redraw says.
    if (on)
      forms::MsgBox(QString::fromStdString(error.Description()));
    return;
  }
  // A picture that has only a 2D form (a graph, a prior's or a design's map) stays on the
  // canvas: the tick is kept for the next picture, and the analyst is told why nothing changed.
  const QWidget *viewer = mHost.Map().Oxel3D1;
  if (on && !modGlobalVariables::gbNullPictureShown && (!viewer || viewer->isHidden()))
    forms::MsgBox("The picture shown has no 3D view, so it stays as it is. While \"Show 3d View\" is "
                  "ticked, the next picture that has a 3D view is shown in 3D.");
}

void CanvasCommands::mnuSearchLabels() {
  const auto &query = kova::CurrentSession().Records().queryParameters;
  const std::string field = query ? query->LabelField() : std::string();
  if (field.empty() || field == "(None)") {
    forms::MsgBox("You currently have no labels plotted.");
    return;
  }
  if (!modGlobalVariables::gfrmFindLabel)
    modGlobalVariables::gfrmFindLabel = std::make_shared<frmFindLabel>();
  if (!modGlobalVariables::gfrmFindLabel->isVisible())
    modGlobalVariables::gfrmFindLabel->show();
  modGlobalVariables::gfrmFindLabel->raise();
  modGlobalVariables::gfrmFindLabel->activateWindow();
}

void CanvasCommands::CopyPolygonMenu() {
  if (modGlobalVariables::gclsCurrentPolygon)
    modGlobalVariables::gclsCopiedPolygon = modGlobalVariables::gclsCurrentPolygon->Clone();
}

void CanvasCommands::PastePolygonMenu() {
  using namespace modGlobalVariables;
  clsErrorReport errors;
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  if (!level) {
    forms::MsgBox(kNoPolygonLevelToPasteOn);
    return;
  }
  if (!gclsCopiedPolygon)
    return;
  double scaleWidth = 0, scaleHeight = 0;
  plot::CurrentPictureDispatcher().MapScaleSize(scaleWidth, scaleHeight);
  ShiftShape(*gclsCopiedPolygon, 0.05 * scaleWidth, 0.05 * scaleHeight);
  level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(gclsCopiedPolygon);
  gbPolygonIsBeingEdited = false;
  mHost.Map().RemoveVertexMarkers();
  mHost.Map().shpCircle->SetVisible(false);
  RefillSiteStepPolygonList(*level);
  if (glPictureContent != 11) {
    modSharedPolygonFunctions::ConfigureInclusionsForCurrentPicture(errors);
    // The shape is on its level either way; the analyst learns that the picture's data and
    // blocks could not be sorted in or out by it.
    if (errors.ErrorID() != 0)
      forms::MsgBox(QString::fromStdString(errors.ErrorDescription()));
  }
  gclsCopiedPolygon = gclsCopiedPolygon->Clone();
  plot::CurrentPictureDispatcher().MasterGraphControl();
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
}

void CanvasCommands::InsertAVertexMenu() {
  mHost.ControlPanel().InsertAVertex();
}

} // namespace commands
