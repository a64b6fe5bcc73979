/*
 * Edits the name, include flag and comments of one shape in a level's collection. FillTheForm
 * keeps shared pointers to the collection and the shape, which the later steps work on;
 * Command1_Click runs CheckTheForm and, if the name is free, LoadTheForm. The shape is changed
 * only by LoadTheForm, so Cancel drops whatever was typed. A rename puts another object in the
 * collection, so callers should take the shape from Polygon() afterwards.
 */
#include "main/ui/frmPolygonStructureData.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "main/core/colPolygonLevels.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/MsgBox.h"

namespace {

constexpr int kCommentLines = 10;

// A table cell that was never given an item yields a null pointer; it is read as empty text.
QString CellText(const QTableWidget &grid, int row, int column) {
  const QTableWidgetItem *item = grid.item(row, column);
  return item ? item->text() : QString();
}

} // namespace

frmPolygonStructureData::frmPolygonStructureData() {
  SetUpFixedDialog(*this, "frmPolygonStructureData", "Polygon Data", 5670, 4785);
  Label1 = PlaceTw(new QLabel("Name", this), "Label1", 150, 210, 660, 300);
  txtName = PlaceTw(new QLineEdit(this), "txtName", 900, 210, 2130, 285);
  chkIncludePolygon =
      PlaceTw(new QCheckBox("Include Polygon", this), "chkIncludePolygon", 135, 600, 1605, 255);
  Label3 = PlaceTw(new QLabel("Comments", this), "Label3", 120, 960, 1230, 255);
  grdMetaData = PlaceTw(new QTableWidget(kCommentLines, 2, this), "grdMetaData", 90, 1320, 5505, 2850);
  grdMetaData->horizontalHeader()->setVisible(false);
  grdMetaData->verticalHeader()->setVisible(false);
  grdMetaData->horizontalHeader()->setStretchLastSection(true);
  Command1 = PlaceTw(new QPushButton("OK", this), "Command1", 1200, 4290, 1020, 360);
  Command2 = PlaceTw(new QPushButton("Cancel", this), "Command2", 2925, 4305, 1020, 360);
  setClosePolicy(ClosePolicy::Cancel);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, 0);
}

void frmPolygonStructureData::FillTheForm(const clsPolygonLevel &level, const std::string &polygonName) {
  mPolygons = level.CollectionOfPolygonsAtThisLevel();
  // A null result leaves mPolygon empty, and ShowTheForm then does not open the dialog.
  // CheckTheForm and LoadTheForm rely on this, as they use mPolygon without testing it.
  mPolygon = mPolygons->Item(polygonName);
  if (!mPolygon)
    return;
  txtName->setText(QString::fromStdString(mPolygon->Name()));
  // The box says "include" while the shape stores "exclude", so the value is turned round here and
  // again in LoadTheForm. In a locked level the box is disabled and the same value is written
  // back.
  chkIncludePolygon->setChecked(!mPolygon->Exclude());
  chkIncludePolygon->setEnabled(!level.Locked());
  for (int i = 1; i <= kCommentLines; ++i) {
    auto *number = new QTableWidgetItem(QString::number(i));
    // The first column only numbers the lines and cannot be edited. Comments count from 1 and rows
    // from 0, so comment 10 stands in row 9.
    number->setFlags(number->flags() & ~Qt::ItemIsEditable);
    grdMetaData->setItem(i - 1, 0, number);
    grdMetaData->setItem(i - 1, 1, new QTableWidgetItem(QString::fromStdString(mPolygon->MetaData(i))));
  }
}

void frmPolygonStructureData::ShowTheForm(const clsPolygonLevel &level, const std::string &polygonName) {
  FillTheForm(level, polygonName);
  if (mPolygon)
    ShowModal();
}

void frmPolygonStructureData::CheckTheForm(bool &ok) {
  ok = false;
  const std::string name = txtName->text().toStdString();
  // An unchanged name needs no search. A change of letter case only, such as "Pond" to "POND",
  // goes on to the loop, which skips the shape itself and so lets it through.
  if (name == mPolygon->Name()) {
    ok = true;
    return;
  }
  for (const auto &other : *mPolygons) {
    if (other != mPolygon && modMiscellaneousCode::TextsAreEqual(other->Name(), name)) {
      forms::MsgBox("The polygon name already exists.", forms::vbOKOnly);
      return;
    }
  }
  ok = true;
}

void frmPolygonStructureData::LoadTheForm() {
  // The flag and the comments are written before any cloning, so that a renamed copy carries the
  // new values too.
  mPolygon->setExclude(!chkIncludePolygon->isChecked());
  for (int i = 1; i <= kCommentLines; ++i)
    mPolygon->setMetaData(i, CellText(*grdMetaData, i - 1, 1).toStdString());
  const std::string name = txtName->text().toStdString();
  if (name == mPolygon->Name())
    return;
  // The collection finds shapes by name, so the old entry is removed under its old name and the
  // copy is added under the new one. mPolygon keeps the old shape alive until the last line
  // replaces it; anyone else still holding that shape sees the old name.
  auto copy = mPolygon->Clone();
  mPolygons->Remove(mPolygon->Name());
  copy->setName(name);
  mPolygon = mPolygons->AddAnExistingPolygonStructureToTheCollection(copy);
}

// A refused name keeps the dialog open with what the analyst typed, as "New Polygon Layer"
// does, rather than closing and dropping the edits.
void frmPolygonStructureData::Command1_Click() {
  bool ok = false;
  CheckTheForm(ok);
  if (!ok)
    return;
  LoadTheForm();
  HideWithOk();
}

void frmPolygonStructureData::Command2_Click() {
  HideWithCancel();
}
