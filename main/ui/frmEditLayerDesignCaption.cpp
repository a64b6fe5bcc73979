#include "main/ui/frmEditLayerDesignCaption.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/core/StandInSiteSpace.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"

namespace {
template <class W> W *Place(W *w, const char *name, double left, double top, double width, double height) {
  using forms::Twips;
  w->setObjectName(name);
  w->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width),
                 Twips::ToPixels(height));
  return w;
}
} // namespace

frmEditLayerDesignCaption::frmEditLayerDesignCaption() {
  using forms::Twips;
  setObjectName("frmEditLayerDesignCaption");
  setWindowTitle("Rename layer design");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint & ~Qt::WindowContextHelpButtonHint);
  setFixedSize(Twips::ToPixels(4080), Twips::ToPixels(1110));
  Label1 = Place(new QLabel("Name", this), "Label1", 270, 270, 1000, 255);
  txtName = Place(new QLineEdit(this), "txtName", 1395, 240, 2460, 300);
  cmdOK = Place(new QPushButton("OK", this), "cmdOK", 1350, 705, 855, 285);
  cmdCancel = Place(new QPushButton("Cancel", this), "cmdCancel", 3030, 705, 810, 285);
  setClosePolicy(ClosePolicy::Cancel);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmEditLayerDesignCaption::ShowTheFrom(clsLayerDesign &design) {
  txtName->setText(QString::fromStdString(design.Caption()));
  if (ShowModal())
    design.setCaption(txtName->text().toStdString());
}

void frmEditLayerDesignCaption::cmdOK_Click() {
  if (txtName->text().isEmpty()) {
    forms::MsgBox("You must enter a valid name.", forms::vbOKOnly);
    return;
  }
  HideWithOk();
}

void frmEditLayerDesignCaption::cmdCancel_Click() {
  HideWithCancel();
}
