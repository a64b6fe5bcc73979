#pragma once
// The value grid's point range and shell option sets as the view holds them: the view
// knows them only through its small interfaces, so these wrap the grid's own records.
// Saving goes through the wrapped records, so saved views keep their keys.
#include <memory>

#include "viewer3d/grid/CPointRange.h"
#include "viewer3d/view/IPointRange.h"

namespace oxel {

class ViewPointRange : public IPointRange {
public:
  explicit ViewPointRange(std::shared_ptr<CPointRange> range);
  ~ViewPointRange() override;
  CPointRange &range() { return *mRange; }

  bool setPointRangeAtLeast_ReturnsTrueIfChanged(double level) override;
  void setCurrentPointRangeAtLeast(double level) override { mRange->setCurrentPointRangeAtLeast(level); }
  void setCurrentPointRangeBetween_Lower_Quietly(double v) override {
    mRange->setCurrentPointRangeBetween_Lower_Quietly(v);
  }
  void setCurrentPointRangeBetween_Upper_Quietly(double v) override {
    mRange->setCurrentPointRangeBetween_Upper_Quietly(v);
  }
  void setCurrentPointRangeAtLeast_Quietly(double v) override {
    mRange->setCurrentPointRangeAtLeast_Quietly(v);
  }
  void setCurrentPointRangeAtMost_Quietly(double v) override {
    mRange->setCurrentPointRangeAtMost_Quietly(v);
  }
  std::int32_t currentPointRangeOption() const override { return mRange->currentPointRangeOption(); }
  void setCurrentPointRangeOption(std::int32_t value) override { mRange->setCurrentPointRangeOption(value); }
  double currentPointRangeAtLeast() const override { return mRange->currentPointRangeAtLeast(); }
  double currentPointRangeAtMost() const override { return mRange->currentPointRangeAtMost(); }
  void setCurrentPointRangeAtMost(double value) override { mRange->setCurrentPointRangeAtMost(value); }
  double currentPointRangeBetween_Lower() const override { return mRange->currentPointRangeBetween_Lower(); }
  void setCurrentPointRangeBetween_Lower(double value) override {
    mRange->setCurrentPointRangeBetween_Lower(value);
  }
  double currentPointRangeBetween_Upper() const override { return mRange->currentPointRangeBetween_Upper(); }
  void setCurrentPointRangeBetween_Upper(double value) override {
    mRange->setCurrentPointRangeBetween_Upper(value);
  }

  void saveProperties(CViewSaver &saver) override { mRange->saveProperties(saver); }
  void loadProperties(CViewSaver &saver) override { mRange->loadProperties(saver); }
  std::string extraPrefixForNextSaveLoad() const override { return mRange->extraPrefixForNextSaveLoad(); }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override {
    mRange->setExtraPrefixForNextSaveLoad(prefix);
  }

private:
  std::shared_ptr<CPointRange> mRange;
};

} // namespace oxel
