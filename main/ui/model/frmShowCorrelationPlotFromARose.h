#pragma once
// "Variography Plot": the experimental variogram of a rose's clicked azimuth with the
// cutoff's correlation model, drawn into the window's picture box.
#include <QDialog>

class QFrame;
namespace forms {
class PictureBox;
}

class frmShowCorrelationPlotFromARose : public QDialog {
  Q_OBJECT
public:
  frmShowCorrelationPlotFromARose();

  // A click on the rose at the azimuth (degrees): the azimuth becomes the horizontal angle
  // of the current cutoff's selected direction (and stays so), that direction's
  // experimental variogram is computed again, and a new window shows it modally, captioned
  // "Variography at angle = " and the azimuth. After a failure of the variogram nothing
  // more happens (the variogram routine has shown its own message).
  static void ShowVariographyAtAngle(double azimuth);

  forms::PictureBox *pbxPicturebox;
  // The reference circle the variogram graph may measure its symbols by (hidden).
  QFrame *shpReferenceCircle;
};
