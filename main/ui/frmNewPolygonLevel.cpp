/*
 * Creates a polygon level under a new name, either empty or as a copy of an existing one.
 * ShowTheForm remembers the caller's collection and fills the list of base levels; cmdOK_Click
 * checks the name and adds the level to that same collection before the dialog ends. The caller
 * therefore gets back only the name and a flag, with the level already in place.
 * ShowNewPolygonLevelForm wraps this in a dialog that lives for one call.
 */
#include "main/ui/frmNewPolygonLevel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/core/clsPolygonLevel.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"

frmNewPolygonLevel::frmNewPolygonLevel() {
  SetUpFixedDialog(*this, "frmNewPolygonLevel", "New Polygon Layer", 3360, 1365);
  Label1 = PlaceTw(new QLabel("New Name", this), "Label1", 120, 120, 1080, 240);
  txtNewPolygonLevelName = PlaceTw(new QLineEdit(this), "txtNewPolygonLevelName", 1320, 90, 1920, 285);
  Label2 = PlaceTw(new QLabel("Based On", this), "Label2", 120, 495, 1080, 240);
  cmbPolygonLevels = PlaceTw(new forms::FormsComboBox(this), "cmbPolygonLevels", 1320, 465, 1935, 315);
  cmdOK = PlaceTw(new QPushButton("OK", this), "cmdOK", 540, 960, 780, 240);
  cmdCancel = PlaceTw(new QPushButton("Cancel", this), "cmdCancel", 1950, 945, 780, 240);
  setClosePolicy(ClosePolicy::Cancel);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, 1010);
}

void frmNewPolygonLevel::PopulatePolygonLevelsComboBox(const colPolygonLevels &levels,
                                                       const std::string &baseName) {
  cmbPolygonLevels->Clear();
  cmbPolygonLevels->AddItem("(None)");
  // Index 0 is "(None)", so 0 also serves as "base not found yet" in the tests below. It stays the
  // choice when the base name is empty or unknown.
  int selected = 0;
  for (const auto &level : levels) {
    if (level->Locked())
      continue;
    cmbPolygonLevels->AddItem(QString::fromStdString(level->Name()));
    if (!baseName.empty() && selected == 0 && level->Name() == baseName)
      selected = cmbPolygonLevels->NewIndex();
  }
  // Reached when the loop passed over the base because it is locked. With levels A, B (locked) and
  // C and base B, the loop leaves "(None)", A and C; this step adds B and selects it. Contains is
  // asked first, so Item is only used for a name the collection has.
  if (!baseName.empty() && selected == 0 && levels.Contains(baseName) && levels.Item(baseName)->Locked()) {
    cmbPolygonLevels->AddItem(QString::fromStdString(levels.Item(baseName)->Name()));
    selected = cmbPolygonLevels->NewIndex();
  }
  cmbPolygonLevels->SetListIndex(selected);
}

void frmNewPolygonLevel::ShowTheForm(colPolygonLevels &levels, std::string &newName,
                                     const std::string &baseName, bool &ok) {
  // cmdOK_Click works through this pointer, so the dialog must be opened by ShowTheForm. The
  // collection is not owned and has to outlive the modal run.
  mLevels = &levels;
  PopulatePolygonLevelsComboBox(levels, baseName);
  ok = ShowModal();
  newName = ok ? txtNewPolygonLevelName->text().toStdString() : std::string();
}

void frmNewPolygonLevel::cmdOK_Click() {
  const std::string name = txtNewPolygonLevelName->text().toStdString();
  if (name.empty()) {
    forms::MsgBox("You must enter a valid name.", forms::vbOKOnly);
    return;
  }
  if (!modMiscellaneousCode::NameIsAcceptableWithoutOperators(name)) {
    forms::MsgBox(
        "Name contains illegal characters such a period, exclamation point, accent grave(`), equality "
        "signs (<,>,=), brackets, quotation, or leading spaces.",
        forms::vbOKOnly);
    return;
  }
  // The name is compared with every level, including the locked ones that the list leaves out. A
  // refused name returns with the dialog still open, so another can be typed.
  for (const auto &level : *mLevels)
    if (modMiscellaneousCode::TextsAreEqual(level->Name(), name)) {
      forms::MsgBox("Polygon layer name already exists. Please choose another.", forms::vbOKOnly);
      return;
    }
  // Index 0 is "(None)" and a negative index means no selection; both start from an empty level.
  // Otherwise the text of the chosen line is the key of the level to clone.
  std::shared_ptr<clsPolygonLevel> level =
      cmbPolygonLevels->ListIndex() > 0 ? mLevels->Item(cmbPolygonLevels->Text().toStdString())->Clone()
                                        : std::make_shared<clsPolygonLevel>();
  // A copy of a locked level must not start out locked, so the count is cleared. The name is set
  // before the level is added, because the collection looks levels up by name.
  level->setNumberOfLocks(0);
  level->setName(name);
  mLevels->AddExistingPolygonLevel(std::move(level));
  HideWithOk();
}

void frmNewPolygonLevel::cmdCancel_Click() {
  HideWithCancel();
}

namespace modMiscellaneousCode {

void ShowNewPolygonLevelForm(colPolygonLevels &levels, std::string &name, const std::string &basedOn,
                             bool &ok) {
  ok = false;
  frmNewPolygonLevel dialog;
  dialog.ShowTheForm(levels, name, basedOn, ok);
  dialog.Unload();
}

} // namespace modMiscellaneousCode
