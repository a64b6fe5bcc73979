#pragma once
// A value with a step, one per coordinate of a 3D point: the view's controls step a
// coordinate up and down by its step. Whoever listens hears every change of value or step.
#include <functional>
#include <map>
#include <memory>

namespace oxel {

class CValueandDiff {
public:
  using Listener = std::function<void(CValueandDiff &)>;

  double Value() const { return mValue; }
  // Marks the value as set; a different value is stored and announced.
  void setValue(double value);
  double delta() const { return mDelta; }
  void setDelta(double delta);
  bool bValueHasBeenSet() const { return mSet; }
  std::shared_ptr<CValueandDiff> Clone() const;
  // Always announced, even with a step of 0.
  void IncrementByDelta();
  void DecrementByDelta();
  // Loading a saved view stores values without telling anyone: the control repaints once
  // when every part is loaded. Neither marks the value as set.
  void setDeltaQuietly(double delta) { mDelta = delta; }
  // Gives whether the value differed from the stored one.
  bool setValueReportChange(double value);

  // The ValuesModified notification; the number given back removes the listener.
  int addListener(Listener listener);
  void removeListener(int id);

private:
  void announce();

  double mValue = 0.0;
  double mDelta = 0.0;
  bool mSet = false;
  std::map<int, Listener> mListeners;
  int mNextListener = 1;
};

} // namespace oxel
