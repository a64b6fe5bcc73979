#pragma once
// The progress of a run nobody watches (no window installed: tools, benchmarks): it keeps
// the parent task line it was given and is never cancelled.
#include "main/model/EstimationProgress.h"

namespace estimation {

class SilentEstimationProgress : public model::EstimationProgress {
public:
  void ShowTheForm(bool, const std::string &parentCaption, long, long, const std::string &, long, long,
                   const std::string &, long, long, const std::string &) override {
    mParentCaption = parentCaption;
  }
  void UpdateTheForm(const std::string &parentCaption, long parentValue, const std::string &, long,
                     const std::string &, long, const std::string &) override {
    mParentCaption = parentCaption;
    mParentValue = parentValue;
  }
  void UnloadTheForm() override {}
  bool ProcessWasCanceled() const override { return false; }
  std::string ParentTaskCaption() const override { return mParentCaption; }
  long ParentTaskValue() const override { return mParentValue; }

private:
  std::string mParentCaption;
  long mParentValue = 0;
};

} // namespace estimation
