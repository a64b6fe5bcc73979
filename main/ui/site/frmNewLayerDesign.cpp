/*
 * Runs one round of creating a layer design. ShowForm keeps pointers to the caller's collections,
 * which must outlive the modal loop, and blocks until a button hides the window. The Create click
 * checks the name, prepares a design outside the collection and lets a nested editor work on it,
 * so a refused edit leaves nothing to take back out. mAdded carries the outcome from the click
 * handler to ShowForm, which turns it into the output arguments. CheckForm and cmbOK_Click use the
 * stored pointers, so ShowForm has to come first.
 */
#include "main/ui/site/frmNewLayerDesign.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "main/ui/site/frmEditLayerDesign.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace {

// Shown text only: cmbOK_Click recognises this choice by its position in the list, so a stored
// design with the same name can still be picked as a base.
constexpr const char *kFromScratch = "New Layer Design";

// One active layer from 0 to 100 on a level of its own that no list holds.
std::shared_ptr<clsLayerDesign> DesignFromScratch(const std::string &name, long verticalOption,
                                                  const std::shared_ptr<clsDataSpatialExtent> &siteBoundary) {
  auto design = std::make_shared<clsLayerDesign>();
  design->setCurrentNonPJLayerDesign(true);
  design->setEditable(true);
  design->setFixed(false);
  design->setHideFromList(false);
  design->setVerticalInterpolationOptionForAllLayers(verticalOption);
  design->setName(name);
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName("NewPolygon");
  auto layer = std::make_shared<clslayer>();
  layer->setInterpolate(true);
  layer->setZMinimum(0);
  layer->setZMaximum(100);
  layer->setPolygonLevel(level);
  layer->setZOrder(1);
  design->AddExistingLayer(std::move(layer));
  // The boundary goes to the layer collection once the layer is in it; a null boundary leaves the
  // collection's own setting alone.
  if (siteBoundary)
    design->Layers()->setSiteBoundary(siteBoundary);
  return design;
}

} // namespace

frmNewLayerDesign::frmNewLayerDesign() {
  SetUpFixedDialog(*this, "frmNewLayerDesign", "Create New", 2925, 2325);
  txtNewName =
      PlaceTw(new QLabel("Name of the New Layering Scheme :", this), "txtNewName", 120, 120, 2655, 255);
  txtbxNewName = PlaceTw(new QLineEdit(this), "txtbxNewName", 120, 480, 2655, 285);
  txtBasedOn = PlaceTw(new QLabel("Based On :", this), "txtBasedOn", 120, 960, 2535, 255);
  cmbxBasedOn = PlaceTw(new forms::FormsComboBox(this), "cmbxBasedOn", 120, 1320, 2655, 315);
  cmbOK = PlaceTw(new QPushButton("Create", this), "cmbOK", 120, 1785, 1335, 375);
  cmbFinished = PlaceTw(new QPushButton("Cancel", this), "cmbFinished", 1560, 1800, 1215, 375);
  setClosePolicy(ClosePolicy::Cancel);
  connect(cmbOK, &QPushButton::clicked, this, [this] { vbrt::IgnoreErrors([this] { cmbOK_Click(); }); });
  connect(cmbFinished, &QPushButton::clicked, this, [this] { cmbFinished_Click(); });
  CenterTheForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, 1008);
}

void frmNewLayerDesign::CenterTheForm(QWidget &window) {
  frmEditLayerDesign::CenterTheForm(window);
}

void frmNewLayerDesign::FillForm(const colLayerDesigns &designs) {
  cmbxBasedOn->Clear();
  // Has to stay the first entry, because cmbOK_Click reads index 0 as starting from scratch.
  cmbxBasedOn->AddItem(kFromScratch);
  // The designs the other design lists offer: none kept out of the lists (a result's own).
  for (const auto &design : designs)
    if (!design->HideFromList())
      cmbxBasedOn->AddItem(QString::fromStdString(design->Name()));
  cmbxBasedOn->SetListIndex(0);
}

colLayerDesigns &frmNewLayerDesign::ShowForm(colLayerDesigns &designs, colPolygonLevels &levels,
                                             std::shared_ptr<clsDataSpatialExtent> siteBoundary,
                                             long verticalOption, bool &added, std::string &addedName) {
  // The window object can be shown more than once, so the result of an earlier showing is wiped
  // before the modal loop starts.
  mAdded = false;
  added = false;
  addedName.clear();
  mDesigns = &designs;
  mLevels = &levels;
  mSiteBoundary = std::move(siteBoundary);
  mVerticalOption = verticalOption;
  FillForm(designs);
  CenterTheForm(*this);
  ShowModal();
  if (mAdded) {
    added = true;
    addedName = txtbxNewName->text().toStdString();
  }
  return designs;
}

// Stops at the first failure, with the empty name tested first so that it gets its own message.
bool frmNewLayerDesign::CheckForm() {
  const std::string name = txtbxNewName->text().toStdString();
  if (name.empty()) {
    forms::MsgBox("Please input a Name for the New Layer Design.", forms::vbOKOnly);
    return false;
  }
  if (!modMiscellaneousCode::NameIsAcceptableWithoutOperators(name)) {
    forms::MsgBox("Name contains illegal characters such a period, exclamation point, accent grave(`), "
                  "equality signs (<,>,=), brackets, quotation, or leading spaces.",
                  forms::vbOKOnly);
    return false;
  }
  // Compares with the whole collection, including designs that FillForm keeps out of the list, so
  // a name can be refused although the analyst doesn't see it there.
  for (const auto &design : *mDesigns)
    if (modMiscellaneousCode::TextsAreEqual(design->Name(), name)) {
      forms::MsgBox("The name already exists.  Please input another name.", forms::vbOKOnly);
      return false;
    }
  return true;
}

void frmNewLayerDesign::cmbOK_Click() {
  if (!CheckForm())
    return;
  const std::string name = txtbxNewName->text().toStdString();
  // Covers index 0 and also a negative index, so having no selection starts from scratch instead
  // of looking up a base.
  const bool fromScratch = cmbxBasedOn->ListIndex() <= 0;
  std::shared_ptr<clsLayerDesign> design;
  if (fromScratch) {
    design = DesignFromScratch(name, mVerticalOption, mSiteBoundary);
  } else {
    // The flags are set anew after cloning so that they don't depend on the base: a copy of a
    // fixed, hidden or locked design still starts editable, listed and without locks.
    design = mDesigns->Item(cmbxBasedOn->Text().toStdString())->Clone();
    design->setEditable(true);
    design->setFixed(false);
    design->setHideFromList(false);
    design->setNumberOfLocks(0);
    design->setName(name);
  }
  bool accepted = false;
  {
    frmEditLayerDesign editor;
    editor.ShowTheForm(*design, *mLevels, false, accepted);
    editor.Unload();
  }
  if (accepted) {
    // The design joins the collection before its name is passed on as the last non-fixed one.
    mDesigns->Add(design);
    // The new design is the one last chosen for ordinary data, and no other stays flagged.
    if (fromScratch)
      mDesigns->setLastNonFixedLayerDesign(name);
    mAdded = true;
  }
  // Cancelling the editor closes this window as well; the analyst does not come back to the name
  // box.
  if (mAdded)
    HideWithOk();
  else
    HideWithCancel();
}

void frmNewLayerDesign::cmbFinished_Click() {
  HideWithCancel();
}
