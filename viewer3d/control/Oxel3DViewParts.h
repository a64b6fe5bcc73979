#pragma once
// The grid's shell options and point range as the control's view holds them: the view
// knows them only by what it needs (compare, load, move a bound), the grid and the point
// groups use the records themselves. Each wrapper shares its record with the control.
#include <memory>

#include "viewer3d/grid/CPointRange.h"
#include "viewer3d/grid/cShellOptions.h"
#include "viewer3d/view/IPointRange.h"
#include "viewer3d/view/IShellOptions.h"

namespace oxel {

class ShellOptionsOfView : public IShellOptions {
public:
  explicit ShellOptionsOfView(std::shared_ptr<cShellOptions> options) : mOptions(std::move(options)) {}
  // Options of `shells` levels from `minValue` to `maxValue`.
  static std::shared_ptr<ShellOptionsOfView> make(double minValue, double maxValue, int shells);
  // The record behind a view's options; a fresh empty one when the view holds none.
  static std::shared_ptr<cShellOptions> recordOf(IShellOptions *options);

  const std::shared_ptr<cShellOptions> &record() const { return mOptions; }
  bool equals(const IShellOptions &other) const override;
  bool bLastLoadOfPropertiesChangedValues() const override;
  void saveProperties(CViewSaver &saver) override { mOptions->saveProperties(saver); }
  void loadProperties(CViewSaver &saver) override { mOptions->loadProperties(saver); }
  std::string extraPrefixForNextSaveLoad() const override { return mOptions->extraPrefixForNextSaveLoad(); }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override {
    mOptions->setExtraPrefixForNextSaveLoad(prefix);
  }

private:
  std::shared_ptr<cShellOptions> mOptions;
};

class PointRangeOfView : public IPointRange {
public:
  explicit PointRangeOfView(std::shared_ptr<CPointRange> range);
  ~PointRangeOfView() override;

  bool setPointRangeAtLeast_ReturnsTrueIfChanged(double level) override;
  void setCurrentPointRangeAtLeast(double level) override;
  void setCurrentPointRangeBetween_Lower_Quietly(double value) override;
  void setCurrentPointRangeBetween_Upper_Quietly(double value) override;
  void setCurrentPointRangeAtLeast_Quietly(double value) override;
  void setCurrentPointRangeAtMost_Quietly(double value) override;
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
