/*
 * Holds a value and a step, and tells its listeners of changes. The plain setters stay silent when
 * nothing changes, whereas stepping announces even with a step of zero.
 */
#include "viewer3d/util/CValueandDiff.h"

#include <vector>

namespace oxel {

void CValueandDiff::setValue(double value) {
  // Marked before the comparison, so setting the value already held still counts.
  mSet = true;
  if (value == mValue)
    return;
  mValue = value;
  announce();
}

void CValueandDiff::setDelta(double delta) {
  if (delta == mDelta)
    return;
  mDelta = delta;
  announce();
}

// Tells no listener; the caller learns of the change from the result alone.
bool CValueandDiff::setValueReportChange(double value) {
  const bool changed = value != mValue;
  mValue = value;
  return changed;
}

std::shared_ptr<CValueandDiff> CValueandDiff::Clone() const {
  auto copy = std::make_shared<CValueandDiff>();
  copy->mDelta = mDelta;
  copy->setValue(mValue);
  return copy;
}

void CValueandDiff::IncrementByDelta() {
  mValue += mDelta;
  announce();
}

void CValueandDiff::DecrementByDelta() {
  mValue -= mDelta;
  announce();
}

int CValueandDiff::addListener(Listener listener) {
  mListeners.emplace(mNextListener, std::move(listener));
  return mNextListener++;
}

void CValueandDiff::removeListener(int id) {
  mListeners.erase(id);
}

void CValueandDiff::announce() {
  // A listener may remove itself while it is told.
  std::vector<Listener> listeners;
  // Calls run over this copy, so a listener removed during the round is still called in it.
  for (const auto &[id, listener] : mListeners)
    listeners.push_back(listener);
  for (const Listener &listener : listeners)
    listener(*this);
}

} // namespace oxel
