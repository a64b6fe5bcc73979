#include "main/ui/model/frmShowCorrelationPlotFromARose.h"

#include <QFrame>

#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/PictureBox.h"

frmShowCorrelationPlotFromARose::frmShowCorrelationPlotFromARose() {
  setObjectName("frmShowCorrelationPlotFromARose");
  setWindowTitle("Variography Plot");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // 6105 x 5145 twips, the picture box at 135, 120 of 5775 x 4875, at 15 twips a pixel.
  setFixedSize(6105 / 15, 5145 / 15 - 30);
  pbxPicturebox = new forms::PictureBox(this);
  pbxPicturebox->setObjectName("pbxPicturebox");
  pbxPicturebox->setGeometry(135 / 15, 120 / 15, 5775 / 15, 4875 / 15 - 30);
  pbxPicturebox->AutoRedraw = true;
  shpReferenceCircle = new QFrame(pbxPicturebox);
  shpReferenceCircle->setObjectName("shpReferenceCircle");
  shpReferenceCircle->setFrameShape(QFrame::Box);
  shpReferenceCircle->setGeometry(0, 0, 135 / 15, 120 / 15);
  shpReferenceCircle->hide();
  modMiscellaneousCode::CenterForm(*this);
}
