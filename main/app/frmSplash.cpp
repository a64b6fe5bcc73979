/*
 * Draws the start-up picture in memory and shows it in a frameless window. The constructor puts
 * the picture into a label; the first show event then centres the window, fits it to the label and
 * stores the program's version text in the global gsVersionText, which this code leaves unset
 * until the window is shown.
 */
#include "main/app/frmSplash.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "main/core/ProgramInfo.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/Twips.h"

namespace {
// The start-up picture: the program's name and version on a dark ground.
QPixmap StartupImage() {
  QPixmap image(forms::Twips::ToPixels(7860), forms::Twips::ToPixels(3465));
  image.fill(QColor(20, 40, 70));
  QPainter painter(&image);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPointSize(48);
  font.setBold(true);
  painter.setFont(font);
  // Taking 60 pixels off the bottom raises the centre by 30; the 120 taken off the top below
  // lowers it by 60, so the two lines stand 90 pixels apart.
  painter.drawText(image.rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, "KOVA");
  font.setPointSize(14);
  font.setBold(false);
  painter.setFont(font);
  painter.drawText(image.rect().adjusted(0, 120, 0, 0), Qt::AlignCenter,
                   QString::fromStdString(kova::VersionText()));
  return image;
}
} // namespace

frmSplash::frmSplash() {
  setObjectName("frmSplash");
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  resize(forms::Twips::ToPixels(7860), forms::Twips::ToPixels(3465));
  StartupPicture = new QLabel(this);
  StartupPicture->setObjectName("StartupPicture");
  StartupPicture->setStyleSheet("background-color: black;");
  StartupPicture->setPixmap(StartupImage());
  StartupPicture->adjustSize();
}

void frmSplash::showEvent(QShowEvent *event) {
  // Later shows skip this block and keep the window where it is.
  if (!mLoaded) {
    mLoaded = true;
    // Centred at the designed size, then sized to the picture.
    modMiscellaneousCode::CenterForm(*this);
    resize(StartupPicture->size());
    StartupPicture->move(0, 0);
    modGlobalVariables::gsVersionText = kova::VersionText();
  }
  QDialog::showEvent(event);
}
