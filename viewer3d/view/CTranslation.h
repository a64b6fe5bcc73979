#pragma once
// How far a view shifts the scene in front of the eye, per axis of the eye; the step of
// each shift is the step of the move commands.
#include "viewer3d/view/CAxisValues.h"

namespace oxel {

class cls3dPoint;

class CTranslation : public CAxisValues {
public:
  CTranslation() : CAxisValues("_TRANSLATION", 0.0, 1.0) {}
  // Adds the point to the shift; with bRaiseEvent, one notification when any axis moved.
  // No point: nothing.
  void AddTranslation(const cls3dPoint *point, bool bRaiseEvent);
};

} // namespace oxel
