/*
 * Adapts the shell options and point range records to the interfaces the view uses. Calls go
 * straight through to the shared record, while change notices travel the other way, from the
 * record through the wrapper to whoever set its handler.
 */
#include "viewer3d/control/Oxel3DViewParts.h"

namespace oxel {

std::shared_ptr<ShellOptionsOfView> ShellOptionsOfView::make(double minValue, double maxValue, int shells) {
  auto options = std::make_shared<cShellOptions>();
  options->setMinValue(minValue);
  options->setMaxValue(maxValue);
  options->setNumberShells(shells);
  return std::make_shared<ShellOptionsOfView>(std::move(options));
}

std::shared_ptr<cShellOptions> ShellOptionsOfView::recordOf(IShellOptions *options) {
  // The cast gives null for a null pointer and for options of another class alike, so both get a
  // fresh record, which the view does not share.
  if (auto *ofView = dynamic_cast<ShellOptionsOfView *>(options))
    return ofView->record();
  return std::make_shared<cShellOptions>();
}

bool ShellOptionsOfView::equals(const IShellOptions &other) const {
  const auto *ofView = dynamic_cast<const ShellOptionsOfView *>(&other);
  // Options of another class count as different; otherwise the records' contents decide.
  return ofView && mOptions->equals(ofView->mOptions.get());
}

bool ShellOptionsOfView::bLastLoadOfPropertiesChangedValues() const {
  return mOptions->bLastLoadOfPropertiesChangedValues();
}

PointRangeOfView::PointRangeOfView(std::shared_ptr<CPointRange> range) : mRange(std::move(range)) {
  // The handler holds a bare pointer to this wrapper and takes the place of any handler the record
  // had. Changed is looked up at each notice, so it may be set later.
  mRange->valueChanged = [this](CPointRange &) {
    if (Changed)
      Changed();
  };
}

PointRangeOfView::~PointRangeOfView() {
  // The shared record can outlive the wrapper, and its handler would then call a destroyed object.
  mRange->valueChanged = nullptr;
}

bool PointRangeOfView::setPointRangeAtLeast_ReturnsTrueIfChanged(double level) {
  return mRange->setPointRangeAtLeast_ReturnsTrueIfChanged(level);
}

void PointRangeOfView::setCurrentPointRangeAtLeast(double level) {
  mRange->setCurrentPointRangeAtLeast(level);
}

void PointRangeOfView::setCurrentPointRangeBetween_Lower_Quietly(double value) {
  mRange->setCurrentPointRangeBetween_Lower_Quietly(value);
}

void PointRangeOfView::setCurrentPointRangeBetween_Upper_Quietly(double value) {
  mRange->setCurrentPointRangeBetween_Upper_Quietly(value);
}

void PointRangeOfView::setCurrentPointRangeAtLeast_Quietly(double value) {
  mRange->setCurrentPointRangeAtLeast_Quietly(value);
}

void PointRangeOfView::setCurrentPointRangeAtMost_Quietly(double value) {
  mRange->setCurrentPointRangeAtMost_Quietly(value);
}

} // namespace oxel
