/*
 * Moves the shift by a point and reports all three axes in one notification.
 */
#include "viewer3d/view/CTranslation.h"

#include "viewer3d/util/cls3dPoint.h"

namespace oxel {

void CTranslation::AddTranslation(const cls3dPoint *point, bool bRaiseEvent) {
  if (!point)
    return;
  bool changed = X().setValueReportChange(point->x() + X().Value());
  // The setter stands before || so that short-circuiting cannot skip it.
  changed = Y().setValueReportChange(point->y() + Y().Value()) || changed;
  changed = Z().setValueReportChange(point->z() + Z().Value()) || changed;
  if (bRaiseEvent && changed)
    ValuesChanged.raise(*this);
}

} // namespace oxel
