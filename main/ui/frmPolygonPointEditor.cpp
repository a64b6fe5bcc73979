/*
 * Edits one pair of coordinates as text and hands them back as numbers. ShowTheForm writes the
 * caller's values into the boxes and waits; cmdOK_Click has CheckForm test both texts, converts
 * them into mEasting and mNorthing and ends the wait. The caller's variables are assigned only
 * after that, so Cancel leaves both unchanged.
 */
#include "main/ui/frmPolygonPointEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/core/modMiscellaneousCode.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

frmPolygonPointEditor::frmPolygonPointEditor() {
  SetUpFixedDialog(*this, "frmPolygonPointEditor", "Edit Point", 3090, 1620);
  lblEasting = PlaceTw(new QLabel("Easting", this), "lblEasting", 105, 210, 900, 255);
  txtEasting = PlaceTw(new QLineEdit(this), "txtEasting", 1050, 210, 1905, 330);
  lblNorthing = PlaceTw(new QLabel("Northing", this), "lblNorthing", 105, 630, 900, 255);
  txtNorthing = PlaceTw(new QLineEdit(this), "txtNorthing", 1050, 630, 1905, 330);
  cmdOK = PlaceTw(new QPushButton("OK", this), "cmdOK", 1050, 1155, 855, 330);
  cmdCancel = PlaceTw(new QPushButton("Cancel", this), "cmdCancel", 2100, 1155, 855, 330);
  setClosePolicy(ClosePolicy::Cancel);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  modMiscellaneousCode::CenterForm(*this);
}

void frmPolygonPointEditor::ShowTheForm(double &easting, double &northing, bool &ok) {
  ok = false;
  txtEasting->setText(QString::fromStdString(vbrt::GeneralNumber(easting)));
  txtNorthing->setText(QString::fromStdString(vbrt::GeneralNumber(northing)));
  if (ShowModal()) {
    ok = true;
    // The values come from the members that cmdOK_Click filled, so the texts are converted in one
    // place only, after the check.
    easting = mEasting;
    northing = mNorthing;
  }
}

void frmPolygonPointEditor::UnloadTheForm() {
  Unload();
}

void frmPolygonPointEditor::CheckForm(bool &ok) const {
  // Both boxes must pass: easting "100" with northing "abc" or an empty northing gives false. Zero
  // and negative numbers are accepted, since only the form of the text is tested.
  ok = !txtEasting->text().isEmpty() && !txtNorthing->text().isEmpty() &&
       vbrt::IsNumeric(txtEasting->text().toStdString()) &&
       vbrt::IsNumeric(txtNorthing->text().toStdString());
}

void frmPolygonPointEditor::cmdOK_Click() {
  bool ok = false;
  CheckForm(ok);
  if (!ok) {
    forms::MsgBox("You must enter valid coordinates for the easting and northing coordinate.",
                  forms::vbOKOnly);
    return;
  }
  // Conversion waits until CheckForm has accepted both texts, so a refused entry changes neither
  // member. It has to come before HideWithOk, because ShowTheForm reads the members as soon as the
  // modal run is over.
  mEasting = vbrt::CDbl(txtEasting->text().toStdString());
  mNorthing = vbrt::CDbl(txtNorthing->text().toStdString());
  HideWithOk();
}

void frmPolygonPointEditor::cmdCancel_Click() {
  HideWithCancel();
}
