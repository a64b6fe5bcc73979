#include "main/ui/plot/PlotWindowReportPicture.h"

#include <QPainter>

#include "main/ui/plot/frmMap.h"

QImage PlotWindowReportPicture::VisiblePicture() {
  if (mWindow.Oxel3D1 && !mWindow.Oxel3D1->isHidden())
    return mWindow.Oxel3D1->grab().toImage();
  if (!mWindow.GraphicsPictureBox || mWindow.GraphicsPictureBox->isHidden())
    return {};
  QImage picture = mWindow.GraphicsPictureBox->Image();
  // The colour legend box lies on the canvas as a window of its own: the picture takes it
  // where the analyst sees it, so the map in the report can be read.
  forms::PictureBox *legend = mWindow.pbxColorLegend;
  if (legend && !legend->isHidden() && legend->parentWidget() == mWindow.GraphicsPictureBox) {
    QPainter painter(&picture);
    painter.drawImage(legend->pos(), legend->Image());
  }
  return picture;
}
