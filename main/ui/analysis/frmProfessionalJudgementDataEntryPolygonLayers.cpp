// The "Polygon Layers" frame of the prior painting window: the polygon level of the shown
// layer (for all layers when the analyst says so), adding and deleting levels, the list of
// the level's shapes and the switch between painting and shape mode. It works on the
// program's own levels and layers, so what it changes stays after the window closes.
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/frmNewPolygonLevel.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modSharedPolygonFunctions.h"
#include "main/ui/plot/PlotCanvas.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"

// Creates all controls of the frame before the signals are connected, because the handlers read
// several of them through the members set here.
void frmProfessionalJudgementDataEntry::BuildThePolygonLayersFrame() {
  framePolygonLayers = new QGroupBox("Polygon Layers", this);
  PlaceTw(framePolygonLayers, "framePolygonLayers", 7530, 3990, 4020, 2745);
  cmbPolygonLevels = new forms::FormsComboBox(framePolygonLayers);
  PlaceTw(cmbPolygonLevels, "cmbPolygonLevels", 120, 300, 3780, 315);
  const auto button = [this](const char *name, const char *caption, double left) {
    auto *b = new QPushButton(caption, framePolygonLayers);
    // Push buttons in a QDialog are auto-default, so without this the Enter key could press one of
    // them while the analyst is working elsewhere in the window.
    b->setAutoDefault(false);
    return PlaceTw(b, name, left, 720, 1170, 345);
  };
  cmdEditSpaceDefinitions = button("cmdEditSpaceDefinitions", "Edit", 120);
  cmdAddPolygonLevel = button("cmdAddPolygonLevel", "Add", 1425);
  cmdDeletePolygonLevel = button("cmdDeletePolygonLevel", "Delete", 2730);
  lstPolygonsOnThisLayer = new QListWidget(framePolygonLayers);
  PlaceTw(lstPolygonsOnThisLayer, "lstPolygonsOnThisLayer", 120, 1170, 3780, 1155);
  lstPolygonsOnThisLayer->setSelectionMode(QAbstractItemView::MultiSelection);
  lstPolygonsOnThisLayer->setToolTip("Click a shape to see its data");
  chkShowOnlyActivePolygons = new forms::FormsCheckBox("Show Only Included Shapes", framePolygonLayers);
  PlaceTw(chkShowOnlyActivePolygons, "chkShowOnlyActivePolygons", 120, 2400, 3780, 255);

  connect(cmbPolygonLevels, &forms::FormsComboBox::Click, this, [this] { cmbPolygonLevels_Click(); });
  connect(cmdEditSpaceDefinitions, &QPushButton::clicked, this, [this] { cmdEditSpaceDefinitions_Click(); });
  connect(cmdAddPolygonLevel, &QPushButton::clicked, this, [this] { cmdAddPolygonLevel_Click(); });
  connect(cmdDeletePolygonLevel, &QPushButton::clicked, this, [this] { cmdDeletePolygonLevel_Click(); });
  connect(chkShowOnlyActivePolygons, &forms::FormsCheckBox::Click, this,
          [this] { chkShowOnlyActivePolygons_Click(); });
  connect(lstPolygonsOnThisLayer, &QListWidget::itemClicked, this,
          [this] { lstPolygonsOnThisLayer_Click(); });
}

// Shows a level in the list without giving it to the layer. The flag sends cmbPolygonLevels_Click
// down its display-only branch, so the handler has to run before the flag is cleared. If the index
// is already the chosen one, the handler is called directly, so the shape list and the map are
// refreshed in that case too.
void frmProfessionalJudgementDataEntry::SelectPolygonLevelQuietly(int index) {
  mbSuppressPolygonLevelClick = true;
  if (cmbPolygonLevels->ListIndex() == index)
    cmbPolygonLevels_Click();
  else
    cmbPolygonLevels->SetListIndex(index);
  mbSuppressPolygonLevelClick = false;
}

void frmProfessionalJudgementDataEntry::RefillTheShapeList() {
  // The shared pointer returned by CurrentPolygonLevel lives until the end of the whole statement,
  // so the raw pointer stays valid during the call. It is null when the layer has no level.
  modSharedPolygonFunctions::FillPolygonListBox(CurrentPolygonLevel().get(), *lstPolygonsOnThisLayer,
                                                mbShowOnlyActivePolygons);
}

// Callers give the name of a level just added, or an empty name after a deletion.
void frmProfessionalJudgementDataEntry::RefillThePolygonLevelList(const std::string &name) {
  if (mcolPolygonLevels)
    modDatabaseOperations::FillPolygonLevelCombo(*mcolPolygonLevels, *cmbPolygonLevels, name);
}

// Entry 0 stands for no level and the entries from 1 on name a level. An analyst's choice is
// written to the current layer, while a choice made under mbSuppressPolygonLevelClick only
// refreshes what is shown.
void frmProfessionalJudgementDataEntry::cmbPolygonLevels_Click() {
  const int entry = cmbPolygonLevels->ListIndex();
  if (entry < 0 || !mcolCurrentLayers)
    return;
  const bool levelChosen = entry > 0;
  cmdEditSpaceDefinitions->setEnabled(levelChosen);
  // Deletion stays off during shape editing, when the active shape may belong to the very level
  // that would go.
  cmdDeletePolygonLevel->setEnabled(levelChosen && !mbPolygonEditingIsOn);
  const std::shared_ptr<clslayer> layer = mcolCurrentLayers->CurrentLayer();
  if (mbSuppressPolygonLevelClick) {
    // A choice the window makes itself only shows the layer's level: a layer whose level
    // is locked (and so not listed) keeps it.
    cmbPolygonLevels->setToolTip(
        layer && layer->PolygonLevel() && layer->PolygonLevel()->Locked()
            ? QString::fromStdString("The polygon level " + layer->PolygonLevel()->Name() +
                                     " of this layer is locked and cannot be changed here.")
            : QString());
    RefillTheShapeList();
    DrawAvailableData();
    return;
  }
  cmbPolygonLevels->setToolTip(QString());
  // Stays null for entry 0, so choosing that entry takes the level away from the layer, and from
  // all current layers if the question below is answered with Yes.
  std::shared_ptr<clsPolygonLevel> chosen;
  if (levelChosen && mcolPolygonLevels)
    chosen = mcolPolygonLevels->Item(cmbPolygonLevels->Text().toStdString());
  if (layer)
    layer->setPolygonLevel(chosen);
  // The list is refilled before the question is asked, so the analyst sees the shapes of the
  // chosen level while deciding.
  RefillTheShapeList();
  if (forms::MsgBox("Apply this polygon design to all current layers?", forms::vbYesNo) == forms::vbYes)
    for (const auto &each : *mcolCurrentLayers)
      each->setPolygonLevel(chosen);
  DrawAvailableData();
}

void frmProfessionalJudgementDataEntry::cmdAddPolygonLevel_Click() {
  if (!mcolPolygonLevels)
    return;
  std::string name;
  bool ok = false;
  modMiscellaneousCode::ShowNewPolygonLevelForm(*mcolPolygonLevels, name, std::string(), ok);
  // The list is rebuilt only when the form reports success, and then with the new level's name.
  if (ok)
    RefillThePolygonLevelList(name);
}

void frmProfessionalJudgementDataEntry::cmdDeletePolygonLevel_Click() {
  // Entry 0 is not a level, so there is nothing to delete when it or no entry is chosen.
  if (cmbPolygonLevels->ListIndex() <= 0 || !mcolPolygonLevels || !mcolLayerDesigns || !mcolCurrentLayers)
    return;
  bool declined = false;
  modSharedPolygonFunctions::DeletePolygonLevel(*mcolPolygonLevels, cmbPolygonLevels->Text().toStdString(),
                                                *mcolLayerDesigns, *mcolCurrentLayers, declined);
  if (declined)
    return;
  // The list is left alone when the analyst declines; after a deletion it is filled again with no
  // name to pick.
  RefillThePolygonLevelList(std::string());
}

void frmProfessionalJudgementDataEntry::cmdEditSpaceDefinitions_Click() {
  // The mode is flipped first, because the caption, the tools and the clean-up below all depend on
  // the new value.
  mbPolygonEditingIsOn = !mbPolygonEditingIsOn;
  cmdEditSpaceDefinitions->setText(mbPolygonEditingIsOn ? "Done" : "Edit");
  ToolsEnabledForPolygonFunctions(!mbPolygonEditingIsOn);
  if (!mbPolygonEditingIsOn) {
    // Back to painting: a shape still selected or being drawn is let go.
    if (mbIAmDrawingAPolygon)
      EndAPolygonCutOff();
    // The argument is true although editing ends, since that branch is the one that clears the
    // markers and lines and hides the ellipse and the brush. It also sets the arrow cursor, which
    // is why the cross cursor is set afterwards.
    ProfessionalJudgmentPolygonEditTool(true);
    Line1.UnloadAll();
    mclsActivePolygonStructure.reset();
    pbxProfessionalJudgementEntry->setCursor(Qt::CrossCursor);
  }
  DrawAvailableData();
}

void frmProfessionalJudgementDataEntry::chkShowOnlyActivePolygons_Click() {
  // Any state other than unchecked counts as on.
  mbShowOnlyActivePolygons = chkShowOnlyActivePolygons->Value() != forms::vbUnchecked;
  if (CurrentPolygonLevel())
    RefillTheShapeList();
}

void frmProfessionalJudgementDataEntry::lstPolygonsOnThisLayer_Click() {
  if (mbPolygonEditingIsOn || !lstPolygonsOnThisLayer->currentItem() || !mcolCurrentLayers)
    return;
  // The item's text is copied into a string for the call, so nothing refers to the list item any
  // more when the list is refilled below.
  modSharedPolygonFunctions::ShowPolygonStructureData(
      *mcolCurrentLayers, lstPolygonsOnThisLayer->currentItem()->text().toStdString());
  RefillTheShapeList();
  DrawAvailableData();
}
