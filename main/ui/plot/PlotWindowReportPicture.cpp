#include "main/ui/plot/PlotWindowReportPicture.h"

#include "main/ui/plot/frmMap.h"

QImage PlotWindowReportPicture::VisiblePicture() {
  if (mWindow.Oxel3D1 && !mWindow.Oxel3D1->isHidden())
    return mWindow.Oxel3D1->grab().toImage();
  if (!mWindow.GraphicsPictureBox || mWindow.GraphicsPictureBox->isHidden())
    return {};
  return mWindow.GraphicsPictureBox->Image();
}
