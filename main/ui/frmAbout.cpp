/*
 * Builds a small fixed-size modal dialog in code, fills its labels just before it is shown, and
 * routes the OK button and the web site line to their handlers. Label4 has to exist before the
 * event filter is installed on it, and the filter compares each watched object with it. Reading
 * the registry and the system information notice stand apart from this flow.
 */
#include "main/ui/frmAbout.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "main/core/ProgramInfo.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/Registry.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

frmAbout::frmAbout() {
  setObjectName("frmAbout");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Sizes are given in twips, 1440 to the inch: at 96 pixels to the inch, 6195 by 3975 becomes 413
  // by 265 pixels.
  setFixedSize(forms::Twips::ToPixels(6195), forms::Twips::ToPixels(3975));
  auto *layout = new QGridLayout(this);
  picIcon = new QLabel(this);
  picIcon->setObjectName("picIcon");
  picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  picIcon->setFixedSize(picIcon->sizeHint());
  lblTitle = new QLabel(this);
  lblTitle->setObjectName("lblTitle");
  QFont titleFont = lblTitle->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  lblVersion = new QLabel(this);
  lblVersion->setObjectName("lblVersion");
  const QString site = QString::fromStdString(kova::WebSiteAddress());
  Label4 = new QLabel("Visit KOVA Web Site at " + site, this);
  Label4->setObjectName("Label4");
  Label4->setStyleSheet("color: blue;");
  Label4->setCursor(Qt::PointingHandCursor);
  // The link is opened by the program itself, only as a web address.
  Label4->setTextInteractionFlags(Qt::NoTextInteraction);
  // A QLabel has no clicked signal, so the dialog watches the label's events and eventFilter turns
  // a mouse release into the click.
  Label4->installEventFilter(this);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  layout->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(lblTitle, 0, 1);
  layout->addWidget(lblVersion, 1, 1);
  layout->addWidget(Label4, 2, 1);
  layout->setRowStretch(3, 1);
  layout->addWidget(cmdOK, 4, 1, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmAbout::showEvent(QShowEvent *event) {
  modMiscellaneousCode::CenterForm(*this);
  QDialog::showEvent(event);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Label4 && event->type() == QEvent::MouseButtonRelease)
    Label4_Click();
  // The event still goes on to the base class, so the label also receives the release.
  return QDialog::eventFilter(watched, event);
}

void frmAbout::ShowAboutInformation(dao::Database *, const QString &versionText) {
  // Each text is set in its own guard, so a failure in one leaves the others to be set and the
  // window still opens.
  vbrt::IgnoreErrors([&] { setWindowTitle("About " + QApplication::applicationName()); });
  vbrt::IgnoreErrors([&] { lblVersion->setText(versionText); });
  vbrt::IgnoreErrors([&] { lblTitle->setText("Kovantis"); });
  exec();
}

void frmAbout::cmdOK_Click() {
  accept();
}

void frmAbout::Label4_Click() {
  forms::OpenWebAddress(QString::fromStdString(kova::WebSiteAddress()));
}

void frmAbout::StartSysInfo() {
  forms::MsgBox("System Information Is Unavailable At This Time");
}

bool frmAbout::GetKeyValue(int rootKey, const QString &keyName, const QString &valueName, QString &value) {
  long key = 0;
  if (forms::Registry::OpenKey(rootKey, keyName, key) != forms::Registry::ERROR_SUCCESS) {
    value.clear();
    return false;
  }
  QString read;
  const long result = forms::Registry::QueryValue(key, valueName, read);
  // The key is closed before the result is looked at, so the failing and the succeeding path both
  // release it.
  forms::Registry::CloseKey(key);
  if (result != forms::Registry::ERROR_SUCCESS) {
    value.clear();
    return false;
  }
  value = read;
  return true;
}
