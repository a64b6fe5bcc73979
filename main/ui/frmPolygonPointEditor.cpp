#include "main/ui/frmPolygonPointEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"

namespace {
template <class W> W *Place(W *w, const char *name, double left, double top, double width, double height) {
  using forms::Twips;
  w->setObjectName(name);
  w->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width),
                 Twips::ToPixels(height));
  return w;
}
} // namespace

frmPolygonPointEditor::frmPolygonPointEditor() {
  using forms::Twips;
  setObjectName("frmPolygonPointEditor");
  setWindowTitle("Edit Point");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  setFixedSize(Twips::ToPixels(3090), Twips::ToPixels(1620));
  lblEasting = Place(new QLabel("Easting", this), "lblEasting", 105, 210, 900, 255);
  txtEasting = Place(new QLineEdit(this), "txtEasting", 1050, 210, 1905, 330);
  lblNorthing = Place(new QLabel("Northing", this), "lblNorthing", 105, 630, 900, 255);
  txtNorthing = Place(new QLineEdit(this), "txtNorthing", 1050, 630, 1905, 330);
  cmdOK = Place(new QPushButton("OK", this), "cmdOK", 1050, 1155, 855, 330);
  cmdCancel = Place(new QPushButton("Cancel", this), "cmdCancel", 2100, 1155, 855, 330);
  setClosePolicy(ClosePolicy::Cancel);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmPolygonPointEditor::ShowTheForm(double &easting, double &northing, bool &ok) {
  ok = false;
  txtEasting->setText(QString::fromStdString(vbrt::GeneralNumber(easting)));
  txtNorthing->setText(QString::fromStdString(vbrt::GeneralNumber(northing)));
  if (ShowModal()) {
    ok = true;
    easting = mEasting;
    northing = mNorthing;
  }
}

void frmPolygonPointEditor::UnloadTheForm() {
  Unload();
}

void frmPolygonPointEditor::CheckForm(bool &ok) const {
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
  mEasting = vbrt::CDbl(txtEasting->text().toStdString());
  mNorthing = vbrt::CDbl(txtNorthing->text().toStdString());
  HideWithOk();
}

void frmPolygonPointEditor::cmdCancel_Click() {
  HideWithCancel();
}
