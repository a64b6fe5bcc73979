// The site set-up step's polygon group: the polygon level of the current layer, adding
// and deleting levels, the shape drawing mode of the plot window, the shape lists and the
// summary shown for a level that may not be changed.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <exception>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsResult.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/model/ModellingCore.h"
#include "main/plot/PictureDispatcher.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/PolygonDataWindow.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/frmEditPolygonNameCaption.h"
#include "main/ui/frmNewPolygonLevel.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "main/ui/modSharedPolygonFunctions.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;
using stepformsupport::FlagOn;

namespace {

// Shown alone when a deletion is refused; the drawing handler appends an offer of an editable copy
// to it.
constexpr const char *kLockedLevelMessage = "The current polygonlevel is used in at least one locked MARSSIM "
                                            "analysis and cannot be edited or deleted.";

// Layer IDs count from 1: with three layers, IDs 1 to 3 are looked up, while 0 or 4 gives null.
// Null also comes back when there is no layer collection or the layer has no level, and the
// callers treat all these cases alike, as no polygon level in use.
std::shared_ptr<clsPolygonLevel> LevelOfCurrentLayer(const colLayer *layers) {
  if (!layers)
    return nullptr;
  const long id = layers->CurrentLayerID();
  if (id < 1 || id > layers->Count())
    return nullptr;
  return layers->Item(id)->PolygonLevel();
}

// The command state rules of the main window, once it is there.
void ApplyCommandState() {
  if (CurrentStepPanelHost().MainFormIsLoaded())
    CurrentStepPanelHost().ApplyCommandState();
}

// Opens the "Polygon Data" window for the shape chosen in a shape list of the current
// layer's level and refills that list; false (nothing done) while drawing or with no choice.
bool OpenChosenShape(QListWidget *list) {
  // The row is -1 when nothing is chosen, and currentItem() would then be null in the call below.
  if (!list || gclsCanvasEvents->PolygonEditingIsOn() || list->currentRow() < 0)
    return false;
  site::CurrentPolygonDataWindow().ShowPolygonStructureData(*kova::CurrentSession().Records().layers,
                                                            list->currentItem()->text().toStdString());
  // The refill comes after the window call so that the list shows the shapes as that call left
  // them. The chosen text is read before it, while the item still exists.
  modSharedPolygonFunctions::FillPolygonListBox(
      LevelOfCurrentLayer(kova::CurrentSession().Records().layers.get()).get(), *list,
      gbShowOnlyActivePolygons);
  return true;
}

// Runs a handler of the group; a failure is reported instead of leaving the event.
template <class Handler> void Guarded(Handler &&handler) {
  // Qt does not support exceptions that leave a slot, so handlers that may fail are connected
  // through this wrapper. It reports the failure but undoes nothing: steps finished before the
  // throw stay done.
  try {
    handler();
  } catch (const vbrt::RtError &e) {
    forms::MsgBox(QString::fromStdString("An error (" + e.Description() + ") occurred."), forms::vbOKOnly);
  } catch (const std::exception &e) {
    forms::MsgBox(QString::fromStdString(std::string("An error (") + e.what() + ") occurred."),
                  forms::vbOKOnly);
  }
}

} // namespace

// Controls are looked up by name and index, and one that is not found is skipped. Positions and
// starting values are set before any signal is connected, so setting up the group does not run its
// own handlers; keep that order when adding a control.
void frmStepEmptyFileExtents::BuildPolygonLevelFrame() {
  struct Place {
    const char *name;
    int index;
    double left, top, width, height; // width 0: the design width stays
  };
  // Twips within the containers the controls were made in.
  static const Place places[] = {
      {"SpaceDefinitionsFrame", -1, 50, 4100, 4200, 4185},
      {"lblSubregionCaption", -1, 60, 225, 4005, 225},
      {"cmbPolygonLevels", -1, 90, 465, 2520, 315},
      {"cmdAddPolygonLevel", -1, 2835, 450, 960, 270},
      {"cmdDeletePolygonLevel", -1, 2820, 825, 960, 270},
      {"cmdEditSpaceDefinitions", -1, 2820, 1200, 960, 270},
      {"optDrawingTools", 1, 105, 240, 0, 240},
      {"optDrawingTools", 2, 105, 480, 0, 240},
      {"optDrawingTools", 3, 105, 705, 0, 240},
      {"lblClickToEdit", 1, 90, 1950, 0, 255},
      {"lstPolygonsOnThisLayer", -1, 90, 2205, 2505, 1035},
      {"chkUseOnlySelectedData", -1, 90, 3420, 3555, 330},
      {"chkShowOnlyActivePolygons", -1, 90, 3750, 3000, 225},
      {"pbxPolygonSummary", -1, 60, 240, 4140, 3465},
      {"lblPolygonSummary", 0, 15, 75, 3000, 480},
      {"cmdEditPolygonCaption", -1, 2925, 105, 990, 270},
      {"lblClickToEdit", 0, 60, 810, 0, 255},
      {"lstPolygonSummary", -1, 45, 1065, 2595, 2010},
      {"lblPolygonSummary", 2, 30, 3120, 2370, 270},
      {"framePolygonDrawingTools", -1, 75, 810, 2490, 975},
  };
  // Index -1 marks a control that is not part of a control array. Positions are relative to the
  // container, so equal numbers may belong to different frames: the level combo ends at 90 + 2520
  // = 2610, just left of the buttons at 2820 and 2835.
  for (const Place &p : places)
    if (QWidget *w = ctl(p.name, p.index)) {
      SetLeftTw(w, p.left);
      SetTopTw(w, p.top);
      SetHeightTw(w, p.height);
      if (p.width > 0)
        SetWidthTw(w, p.width);
    }
  if (auto *box = ctlAs<QWidget>("chkUseOnlySelectedData"))
    box->setToolTip("Option to only use data selected within the polyong boundaries during estimation.");
  if (auto *label = ctlAs<QLabel>("lblPolygonSummary", 0))
    label->setText("Polygon Level Name");
  if (auto *label = ctlAs<QLabel>("lblPolygonSummary", 2))
    label->setText("Use only selected data");
  if (QWidget *summary = ctl("pbxPolygonSummary")) {
    QPalette grey = summary->palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    summary->setPalette(grey);
    summary->setAutoFillBackground(true);
  }
  // Several shapes can be selected at once, but OpenChosenShape goes by the current row, not by
  // the selection.
  if (auto *list = ctlAs<QListWidget>("lstPolygonsOnThisLayer"))
    list->setSelectionMode(QAbstractItemView::MultiSelection);
  // The Click signal is connected further down, so this check does not set glDrawingTool.
  // cmdEditSpaceDefinitions_Click reads the checked button when drawing starts.
  if (auto *polygon = ctlAs<forms::FormsOptionButton>("optDrawingTools", 1))
    polygon->setChecked(true);

  if (auto *levels = ctlAs<forms::FormsComboBox>("cmbPolygonLevels"))
    connect(levels, &forms::FormsComboBox::Click, this,
            [this] { Guarded([this] { cmbPolygonLevels_Click(); }); });
  // Handlers in this table share one connect call below, so they must take no arguments and return
  // nothing.
  const std::pair<const char *, void (frmStepEmptyFileExtents::*)()> buttons[] = {
      {"cmdAddPolygonLevel", &frmStepEmptyFileExtents::cmdAddPolygonLevel_Click},
      {"cmdDeletePolygonLevel", &frmStepEmptyFileExtents::cmdDeletePolygonLevel_Click},
      {"cmdEditSpaceDefinitions", &frmStepEmptyFileExtents::cmdEditSpaceDefinitions_Click},
      {"cmdEditPolygonCaption", &frmStepEmptyFileExtents::cmdEditPolygonCaption_Click},
  };
  // The init capture copies the member pointer out of the structured binding, because the lambda
  // outlives the loop and some compilers cannot capture a binding directly.
  for (const auto &[name, handler] : buttons)
    if (auto *button = ctlAs<QAbstractButton>(name))
      connect(button, &QAbstractButton::clicked, this,
              [this, h = handler] { Guarded([this, h] { (this->*h)(); }); });
  if (auto *check = ctlAs<forms::FormsCheckBox>("chkShowOnlyActivePolygons"))
    connect(check, &forms::FormsCheckBox::Click, this,
            [this] { Guarded([this] { chkShowOnlyActivePolygons_Click(); }); });
  // The control's index is captured by value and doubles as the number of the drawing tool. The
  // handler only stores that number, so it is connected without Guarded.
  for (int i : members("optDrawingTools"))
    if (auto *option = ctlAs<forms::FormsOptionButton>("optDrawingTools", i))
      connect(option, &forms::FormsOptionButton::Click, this, [this, i] { optDrawingTools_Click(i); });
  if (auto *list = ctlAs<QListWidget>("lstPolygonsOnThisLayer"))
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this] { Guarded([this] { lstPolygonsOnThisLayer_DblClick(); }); });
  if (auto *list = ctlAs<QListWidget>("lstPolygonSummary"))
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this] { Guarded([this] { lstPolygonSummary_DblClick(); }); });
}

// Works on the design passed in, which need not be the session's current one.
// PolygonSummariesShouldBeShown decides which of two sets of controls is filled, the fixed summary
// or the editable combo and list; the other set keeps its old contents. Showing or hiding the sets
// is not done here.
void frmStepEmptyFileExtents::SetPolygonFrameValues(const clsLayerDesign *design, bool showOnlyIncluded,
                                                    bool useOnlySelectedData, long analysisType, long goalId,
                                                    long mediumId,
                                                    const clsMARSSIMSampleDesign *marssimDesign) {
  const std::shared_ptr<clsPolygonLevel> level =
      LevelOfCurrentLayer(design ? design->Layers().get() : nullptr);
  auto *levels = ctlAs<forms::FormsComboBox>("cmbPolygonLevels");
  if (PolygonSummariesShouldBeShown(design, mediumId, analysisType, goalId, marssimDesign)) {
    if (auto *list = ctlAs<QListWidget>("lstPolygonSummary"))
      modSharedPolygonFunctions::FillPolygonListBox(level.get(), *list, showOnlyIncluded);
    auto *name = ctlAs<QLabel>("lblPolygonSummary", 0);
    auto *rule = ctlAs<QLabel>("lblPolygonSummary", 2);
    if (name && rule) {
      if (!level) {
        name->setText("No polygon used.");
        rule->setText(QString());
      } else {
        name->setText(QString::fromStdString(level->Caption() + "(Fixed)"));
        rule->setText(useOnlySelectedData ? "Use only selected data for interpolation."
                                          : "Use all data for interpolation.");
      }
    }
  } else {
    if (!level) {
      // Index 0 is the "(None)" entry. An error while selecting it is dropped so that the list,
      // layer range and frame title below are still brought up to date.
      vbrt::IgnoreErrors([&] {
        // Selecting an entry can raise Click. The flag is held for this scope so that
        // cmbPolygonLevels_Click does not ask about, or assign, a level that is merely being
        // displayed.
        FlagOn changing(gbChangingPolygonLevels);
        if (levels)
          levels->SetListIndex(0);
      });
    } else if (levels) {
      const QString wanted = QString::fromStdString(level->Name());
      // The search starts at 1 to pass over "(None)". It compares the level's Name, not its
      // Caption, because the combo's texts also serve as keys into the level collection. Without a
      // match the selection stays as it was.
      for (int i = 1; i < levels->ListCount(); ++i)
        if (levels->List(i) == wanted) {
          // A level that is already shown is not selected again, which spares a needless Click and
          // the redraw that comes with it.
          if (levels->Text() != wanted) {
            FlagOn changing(gbChangingPolygonLevels);
            levels->SetListIndex(i);
          }
          break;
        }
    }
    if (auto *list = ctlAs<QListWidget>("lstPolygonsOnThisLayer"))
      modSharedPolygonFunctions::FillPolygonListBox(level.get(), *list, showOnlyIncluded);
  }
  // With "0 - 5" selected in the layer list the text becomes "Layer range: (0 - 5.)"; before the
  // main window is loaded the part in brackets is just the full stop.
  if (auto *caption = ctlAs<QLabel>("lblSubregionCaption"))
    caption->setText("Layer range: (" +
                     (CurrentStepPanelHost().MainFormIsLoaded()
                          ? CurrentStepPanelHost().LayerList()->currentText()
                          : QString()) +
                     ".)");
  // The goal changes nothing but the title here: 24 and 27 give "Survey units", other goals the
  // general wording.
  if (auto *frame = ctlAs<QGroupBox>("SpaceDefinitionsFrame"))
    frame->setTitle(goalId == 24 || goalId == 27 ? "Survey units" : "Current Layer Polygons");
}

// The form hands the new level's name back through newName, and the refill then selects it. That
// selection raises Click, and this method does not set gbChangingPolygonLevels, so the new level
// is normally also assigned to the current layer or, if the analyst agrees, to all layers. The
// command state is applied even when no level was added.
void frmStepEmptyFileExtents::AddANewPolygon(colPolygonLevels &levels, std::string &newName,
                                             const std::string &basedOn) {
  bool added = false;
  modMiscellaneousCode::ShowNewPolygonLevelForm(levels, newName, basedOn, added);
  if (added)
    refillPolygonLevelList(newName);
  ApplyCommandState();
}

// Rebuilds the combo silently and then raises a single Click for the final selection, so that
// cmbPolygonLevels_Click does not react to the intermediate states.
void frmStepEmptyFileExtents::refillPolygonLevelList(const std::string &nameToSelect) {
  auto *levels = ctlAs<forms::FormsComboBox>("cmbPolygonLevels");
  if (!levels || !kova::CurrentSession().Records().polygonLevels)
    return;
  int chosen = 0;
  {
    const QSignalBlocker quiet(levels);
    modDatabaseOperations::FillPolygonLevelCombo(*kova::CurrentSession().Records().polygonLevels, *levels,
                                                 nameToSelect);
    chosen = levels->ListIndex();
    // Clearing the selection makes the assignment below a real change. If entry 2 was selected
    // before and is chosen again, setting 2 over 2 would not count as one, and the lists and plot
    // would not follow the refill.
    levels->SetListIndex(-1);
  }
  // Signals are live again here, so the Click handler runs. A caller that does not want the level
  // assigned to layers must hold gbChangingPolygonLevels around the whole refill, as the deletion
  // does.
  levels->SetListIndex(chosen);
}

// Both lists are derived from the layers' polygon levels, so call this after an assignment, not
// before.
void frmStepEmptyFileExtents::refillPolygonAndLayerLists() {
  if (auto *list = ctlAs<QListWidget>("lstPolygonsOnThisLayer"))
    modSharedPolygonFunctions::FillPolygonListBox(
        LevelOfCurrentLayer(kova::CurrentSession().Records().layers.get()).get(), *list,
        gbShowOnlyActivePolygons);
  if (auto *layers = ctlAs<QListWidget>("IntervaList"); layers && kova::CurrentSession().Records().layers)
    modDatabaseOperations::DescribeLayersInList(*kova::CurrentSession().Records().layers, *layers);
}

void frmStepEmptyFileExtents::refreshInclusion() {
  // Inclusions are configured for project kind 1 alone; for other kinds callers may call this
  // freely, as it returns at once.
  if (kova::CurrentSession().ProjectKind() != 1)
    return;
  clsErrorReport errors;
  modSharedPolygonFunctions::ConfigureInclusionsForCurrentPicture(errors);
}

// Assigns the chosen level to one or all layers and then updates what depends on it. The order
// matters: the lists and the inclusion read the level from the layers, so they follow the
// assignment, and the plot is drawn last from the finished state.
void frmStepEmptyFileExtents::cmbPolygonLevels_Click() {
  auto *levels = ctlAs<forms::FormsComboBox>("cmbPolygonLevels");
  if (!levels)
    return;
  // Set ahead of the early returns, so the tooltip matches the shown text even while a project is
  // loading.
  levels->setToolTip(levels->Text());
  if (modGlobalizedRoutines::gbProjectIsLoading)
    return;
  // A list emptied by a refill chooses nothing: there is no level to give.
  if (levels->ListIndex() < 0)
    return;
  // During these switches the selection merely follows another change. The lists are refilled, but
  // nothing is assigned, no question is asked and the plot is not redrawn from here.
  if (gclsEventSuppression && (gclsEventSuppression->SwitchingContaminants() ||
                               gclsEventSuppression->SwitchingLayersOnlySoNoPolygonEvent())) {
    refillPolygonAndLayerLists();
    return;
  }
  // A histogram or CDF gives way to the content remembered from before it, so the redraw at the
  // end shows that earlier picture.
  if (modGraphicFunctionsLibrary::PictureContentIsAHistogram(glPictureContent) ||
      modGraphicFunctionsLibrary::PictureContentIsACDF(glPictureContent))
    glPictureContent = glPictureContentBeforeDistribution;
  // With the flag set only the assignment and its question are skipped; the refresh steps below
  // still run.
  if (!gbChangingPolygonLevels && kova::CurrentSession().Records().layers) {
    bool toAllLayers = false;
    // With a single layer there is nothing to ask. With two or more, answering No limits the
    // change to the current layer.
    if (kova::CurrentSession().Records().layers->Count() >= 2)
      toAllLayers = forms::MsgBox("Apply this polygon design to all current vertical layers?",
                                  forms::vbYesNo) == forms::vbYes;
    std::shared_ptr<clsPolygonLevel> chosen;
    // Entry 0 leaves the pointer null, and passing null on takes the polygon level off the layer.
    if (levels->ListIndex() != 0)
      chosen = kova::CurrentSession().Records().polygonLevels->Item(levels->Text().toStdString());
    if (toAllLayers) {
      for (const auto &layer : *kova::CurrentSession().Records().layers)
        layer->setPolygonLevel(chosen);
    } else {
      // The same bounds as in LevelOfCurrentLayer: without a valid current layer nothing is
      // assigned.
      const long id = kova::CurrentSession().Records().layers->CurrentLayerID();
      if (id >= 1 && id <= kova::CurrentSession().Records().layers->Count())
        kova::CurrentSession().Records().layers->Item(id)->setPolygonLevel(chosen);
    }
  }
  refillPolygonAndLayerLists();
  ApplyCommandState();
  refreshInclusion();
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

void frmStepEmptyFileExtents::cmdAddPolygonLevel_Click() {
  std::string name;
  AddANewPolygon(*kova::CurrentSession().Records().polygonLevels, name, std::string());
}

void frmStepEmptyFileExtents::cmdDeletePolygonLevel_Click() {
  const std::shared_ptr<clsPolygonLevel> level =
      LevelOfCurrentLayer(kova::CurrentSession().Records().layers.get());
  // A locked level on the current layer stops the deletion before the combo is even looked at.
  if (level && level->Locked()) {
    forms::MsgBox(kLockedLevelMessage, forms::vbOKOnly);
    return;
  }
  auto *levels = ctlAs<forms::FormsComboBox>("cmbPolygonLevels");
  // "(None)" names no level: there is nothing to delete.
  if (!levels || levels->ListIndex() <= 0)
    return;
  bool declined = false;
  // The layers and layer designs are passed along with the levels because layers refer to levels.
  modSharedPolygonFunctions::DeletePolygonLevel(
      *kova::CurrentSession().Records().polygonLevels, levels->Text().toStdString(),
      *kova::CurrentSession().Records().layerDesigns, *kova::CurrentSession().Records().layers, declined);
  // After a refusal the combo and its selection are left untouched.
  if (declined)
    return;
  // Held until the handler ends, so the Click raised by the refill does not assign whichever entry
  // is now selected to the layers. The lists, inclusion and plot are still refreshed by that
  // Click.
  FlagOn changing(gbChangingPolygonLevels);
  refillPolygonLevelList(std::string());
}

// Switches the drawing mode on or off, or offers a copy when the current layer's level is locked.
void frmStepEmptyFileExtents::cmdEditSpaceDefinitions_Click() {
  // A shape still being drawn is abandoned on each click of this button. Its temporary segments
  // are taken off the plot before the shape itself is released.
  if (gclsCurrentPolygon) {
    if (CurrentStepPanelHost().MainFormIsLoaded())
      CurrentStepPanelHost().RemoveTemporaryShapeSegments();
    gclsCurrentPolygon.reset();
  }
  const std::shared_ptr<clsPolygonLevel> level =
      LevelOfCurrentLayer(kova::CurrentSession().Records().layers.get());
  if (level && level->Locked()) {
    if (forms::MsgBox(
            QString(kLockedLevelMessage) +
                " KOVA can create an exact copy of this polygon scheme for you that you can edit. Would "
                "you like to create a useable copy?",
            forms::vbYesNo) == forms::vbYes) {
      // The copy is based on the locked level's name, and the refill in AddANewPolygon selects it.
      // Drawing does not start by itself: the analyst clicks the button again once the copy is in
      // use.
      std::string name;
      AddANewPolygon(*kova::CurrentSession().Records().polygonLevels, name, level->Name());
    }
    return;
  }
  // The new state is the opposite of the old one. With drawing off, a click turns it on and the
  // button reads "Done"; the next click turns it off and the button reads "Draw" again.
  const bool drawing = !gclsCanvasEvents->PolygonEditingIsOn();
  gclsCanvasEvents->setPolygonEditingIsOn(drawing);
  if (drawing) {
    // The tool is read from the checked button because glDrawingTool may lag behind it: the
    // initial check is made before Click is connected, and suppressed clicks are not stored.
    for (int i : members("optDrawingTools"))
      if (auto *option = ctlAs<forms::FormsOptionButton>("optDrawingTools", i); option && option->Value())
        glDrawingTool = i;
  }
  if (auto *button = ctlAs<QAbstractButton>("cmdEditSpaceDefinitions"))
    button->setText(drawing ? "Done" : "Draw");
  ApplyCommandState();
}

void frmStepEmptyFileExtents::chkShowOnlyActivePolygons_Click() {
  auto *check = ctlAs<forms::FormsCheckBox>("chkShowOnlyActivePolygons");
  if (!check)
    return;
  gbShowOnlyActivePolygons = check->Value() == forms::vbChecked;
  // The setting reaches the shapes of each level in the project, not just the current one, so it
  // still holds when another level is selected. It is stored inverted: a checked box sets
  // ShowAlways to false.
  if (kova::CurrentSession().Records().polygonLevels)
    for (const auto &level : *kova::CurrentSession().Records().polygonLevels)
      for (const auto &shape : *level->CollectionOfPolygonsAtThisLevel())
        shape->setShowAlways(!gbShowOnlyActivePolygons);
  // Without a current level the list is not refilled, but the plot is still redrawn.
  if (const auto level = LevelOfCurrentLayer(kova::CurrentSession().Records().layers.get()))
    if (auto *list = ctlAs<QListWidget>("lstPolygonsOnThisLayer"))
      modSharedPolygonFunctions::FillPolygonListBox(level.get(), *list, gbShowOnlyActivePolygons);
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

// gbSuppressClickEvent lets code change the buttons without changing the tool in use.
void frmStepEmptyFileExtents::optDrawingTools_Click(int index) {
  if (!gbSuppressClickEvent)
    glDrawingTool = index;
}

void frmStepEmptyFileExtents::lstPolygonsOnThisLayer_DblClick() {
  // While drawing, or with no shape chosen, the double click ends here without a redraw.
  if (!OpenChosenShape(ctlAs<QListWidget>("lstPolygonsOnThisLayer")))
    return;
  if (kova::CurrentSession().ProjectKind() != 2)
    refreshInclusion();
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

// Unlike a double click in the editable list, this one redraws the plot without configuring the
// inclusion again.
void frmStepEmptyFileExtents::lstPolygonSummary_DblClick() {
  if (OpenChosenShape(ctlAs<QListWidget>("lstPolygonSummary")))
    plot::CurrentPictureDispatcher().MasterGraphControl();
}

void frmStepEmptyFileExtents::cmdEditPolygonCaption_Click() {
  // The level is reached through the current layer design rather than the session's layers;
  // without a design it comes out null and the message below is shown.
  const auto design = kova::CurrentSession().Records().layerDesigns
                          ? kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign()
                          : nullptr;
  const std::shared_ptr<clsPolygonLevel> level =
      LevelOfCurrentLayer(design ? design->Layers().get() : nullptr);
  if (!level) {
    forms::MsgBox("No polygon level to edit.", forms::vbOKOnly);
    return;
  }
  frmEditPolygonNameCaption dialog;
  dialog.ShowTheFrom(*level);
  // The dialog works on the level itself, so the label is read back from its Caption afterwards,
  // whether or not it was changed.
  if (auto *name = ctlAs<QLabel>("lblPolygonSummary", 0))
    name->setText(QString::fromStdString(level->Caption() + " (Fixed)"));
  dialog.Unload();
}
