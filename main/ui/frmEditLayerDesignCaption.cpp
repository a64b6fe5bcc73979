#include "main/ui/frmEditLayerDesignCaption.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/core/StandInSiteSpace.h"
#include "main/ui/FixedDialogLayout.h"
#include "platform/forms/MsgBox.h"

frmEditLayerDesignCaption::frmEditLayerDesignCaption() {
  SetUpFixedDialog(*this, "frmEditLayerDesignCaption", "Rename layer design", 4080, 1110);
  Label1 = PlaceTw(new QLabel("Name", this), "Label1", 270, 270, 1000, 255);
  txtName = PlaceTw(new QLineEdit(this), "txtName", 1395, 240, 2460, 300);
  cmdOK = PlaceTw(new QPushButton("OK", this), "cmdOK", 1350, 705, 855, 285);
  cmdCancel = PlaceTw(new QPushButton("Cancel", this), "cmdCancel", 3030, 705, 810, 285);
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
