#include "main/ui/reports/PlotWindowPictureSource.h"

#include <QPixmap>

#include "main/ui/plot/frmMap.h"
#include "main/ui/reports/ProgramDocumentationState.h"

namespace reports {

QImage PlotWindowPictureSource::VisiblePicture() {
  frmMap *map = PlotWindow();
  if (!map)
    return {};
  // Rendering the widget itself gives its picture even when other windows cover it.
  if (map->Oxel3D1 && !map->Oxel3D1->isHidden())
    return map->Oxel3D1->grab().toImage();
  if (map->GraphicsPictureBox && !map->GraphicsPictureBox->isHidden())
    return map->GraphicsPictureBox->grab().toImage();
  return {};
}

} // namespace reports
