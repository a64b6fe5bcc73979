/*
 * Builds a fixed-size dialog whose children are placed by hand, with no layout manager. The
 * constructor creates each child with the dialog as parent, so Qt deletes them together, and wires
 * the two buttons: one closes the dialog through accept, the other calls StartSysInfo, which just
 * shows a message box. The version label is filled from versionText, which is static and so needs
 * no dialog.
 */
#include "viewer3d/control/panels/frmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/forms/MsgBox.h"
#include "viewer3d/control/panels/modPanelText.h"

namespace oxel {

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      mTitle(new QLabel(kApplicationTitle, this)), mVersion(new QLabel(versionText(), this)) {
  setObjectName("frmAbout");
  setWindowTitle(QStringLiteral("About ") + kApplicationTitle);
  // At 15 twips to the pixel this is 382 by 237 pixels.
  setFixedSize(5730 / 15, 3555 / 15);
  auto *icon = new QLabel(this);
  icon->setObjectName("picIcon");
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  icon->move(240 / 15, 240 / 15);
  // No layout sizes this label, so it takes its size from the pixmap here, which must already be
  // set.
  icon->adjustSize();
  mTitle->setObjectName("lblTitle");
  QFont big = mTitle->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  mTitle->setFont(big);
  modPanelText::placeTwips(*mTitle, 1050, 240, 4485, 480);
  mVersion->setObjectName("lblVersion");
  modPanelText::placeTwips(*mVersion, 1050, 780, 4485, 225);
  auto *description = new QLabel("The 3D viewer of block estimates, isosurfaces and samples.", this);
  description->setObjectName("lblDescription");
  description->setWordWrap(true);
  modPanelText::placeTwips(*description, 1050, 1125, 4485, 930);
  auto *line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  modPanelText::placeTwips(*line, 84, 2130, 5562, 30);
  auto *disclaimer = new QLabel("Warning", this);
  disclaimer->setObjectName("lblDisclaimer");
  disclaimer->setWordWrap(true);
  modPanelText::placeTwips(*disclaimer, 255, 2325, 3870, 825);
  auto *ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  // Enter presses this button unless another auto-default button has the focus.
  ok->setDefault(true);
  modPanelText::placeTwips(*ok, 4245, 2325, 1260, 345);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto *sysInfo = new QPushButton("&System Info...", this);
  sysInfo->setObjectName("cmdSysInfo");
  modPanelText::placeTwips(*sysInfo, 4260, 2775, 1245, 345);
  connect(sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

// Each arg call fills the lowest-numbered marker left, so the order of the calls matters: 2, 5 and
// 1 give "Version 2.5.1".
QString frmAbout::versionText() {
  return QStringLiteral("Version %1.%2.%3")
      .arg(OXEL3D_VERSION_MAJOR)
      .arg(OXEL3D_VERSION_MINOR)
      .arg(OXEL3D_VERSION_PATCH);
}

void frmAbout::StartSysInfo() {
  forms::MsgBox("System Information Is Unavailable At This Time", forms::vbOKOnly);
}

} // namespace oxel
