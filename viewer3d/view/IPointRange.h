#pragma once
// What the view needs of the point range (which samples are shown by value); the value
// grid supplies the real one. Change notices go to the one listener the view sets.
#include <cstdint>
#include <functional>

#include "viewer3d/util/CViewSaver.h"

namespace oxel {

class IPointRange : public ISerializable {
public:
  std::function<void()> Changed;

  // Moves the "at least" bound to the level; true when that changed the range.
  virtual bool setPointRangeAtLeast_ReturnsTrueIfChanged(double level) = 0;
  virtual void setCurrentPointRangeAtLeast(double level) = 0;
  virtual void setCurrentPointRangeBetween_Lower_Quietly(double value) = 0;
  virtual void setCurrentPointRangeBetween_Upper_Quietly(double value) = 0;
  virtual void setCurrentPointRangeAtLeast_Quietly(double value) = 0;
  virtual void setCurrentPointRangeAtMost_Quietly(double value) = 0;

  // What the options window reads and edits: 0 all points, 1 at least, 2 at most, 3 between.
  virtual std::int32_t currentPointRangeOption() const = 0;
  virtual void setCurrentPointRangeOption(std::int32_t value) = 0;
  virtual double currentPointRangeAtLeast() const = 0;
  virtual double currentPointRangeAtMost() const = 0;
  virtual void setCurrentPointRangeAtMost(double value) = 0;
  virtual double currentPointRangeBetween_Lower() const = 0;
  virtual void setCurrentPointRangeBetween_Lower(double value) = 0;
  virtual double currentPointRangeBetween_Upper() const = 0;
  virtual void setCurrentPointRangeBetween_Upper(double value) = 0;
};

} // namespace oxel
