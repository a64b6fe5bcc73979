/*
 * Keeps one shared component per axis and passes a change of whichever is installed on as a change
 * of the whole record. Components enter through install(), so from construction to destruction
 * each slot holds a component and the number of the listener put on it. Saving and loading both
 * build their keys with keyOf(), which keeps the two in step.
 */
#include "viewer3d/view/CAxisValues.h"

namespace oxel {

namespace {
constexpr const char *kAxisNames[3] = {"_X", "_Y", "_Z"};
}

CAxisValues::CAxisValues(std::string tag, double valueIfNotSaved, double deltaIfNotSaved)
    : mTag(std::move(tag)), mValueIfNotSaved(valueIfNotSaved), mDeltaIfNotSaved(deltaIfNotSaved) {
  for (int axis = 0; axis < 3; ++axis)
    install(axis, std::make_shared<CValueandDiff>());
}

CAxisValues::~CAxisValues() {
  // A component handed out may outlive the record; it must not call back into it.
  for (Axis &axis : mAxes)
    axis.value->removeListener(axis.listener);
}

void CAxisValues::install(int axis, std::shared_ptr<CValueandDiff> value) {
  Axis &slot = mAxes[axis];
  if (slot.value)
    slot.value->removeListener(slot.listener);
  // A null argument gets a fresh component, because X(), Y() and Z() dereference the slot
  // unchecked.
  slot.value = value ? std::move(value) : std::make_shared<CValueandDiff>();
  // The callback holds a bare this, hence the removal in the destructor and on replacement.
  slot.listener = slot.value->addListener([this](CValueandDiff &) { ValuesChanged.raise(*this); });
}

// With prefix P and tag T, axis 1 and "_Value" give PT_Y_Value.
std::string CAxisValues::keyOf(int axis, const char *what) const {
  return extraPrefixForNextSaveLoad() + mTag + kAxisNames[axis] + what;
}

void CAxisValues::saveProperties(CViewSaver &saver) {
  for (int axis = 0; axis < 3; ++axis) {
    saver.saveDoubleValue(keyOf(axis, "_Value"), mAxes[axis].value->Value());
    saver.saveDoubleValue(keyOf(axis, "_Delta"), mAxes[axis].value->delta());
  }
}

void CAxisValues::loadProperties(CViewSaver &saver) {
  for (int axis = 0; axis < 3; ++axis) {
    CValueandDiff &value = *mAxes[axis].value;
    value.setValueReportChange(saver.getDoubleValue(keyOf(axis, "_Value"), mValueIfNotSaved));
    value.setDeltaQuietly(saver.getDoubleValue(keyOf(axis, "_Delta"), mDeltaIfNotSaved));
  }
}

} // namespace oxel
