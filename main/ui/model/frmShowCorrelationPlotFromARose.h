#pragma once
// "Variography Plot": the experimental variogram of a rose's clicked azimuth, drawn by the
// plot window into the window's picture box.
#include <QDialog>

class QFrame;
namespace forms {
class PictureBox;
}

class frmShowCorrelationPlotFromARose : public QDialog {
  Q_OBJECT
public:
  frmShowCorrelationPlotFromARose();

  forms::PictureBox *pbxPicturebox;
  // The reference circle the variogram graph may measure its symbols by (hidden).
  QFrame *shpReferenceCircle;
};
