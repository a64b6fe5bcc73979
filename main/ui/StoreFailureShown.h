#pragma once
// Where a click of the windows that passes over what it cannot show meets a failed store of
// the project on the way (the settings of the step being left, say): that failure ends the
// click and is told as any failed update of the project is.
#include "main/core/StoreFailure.h"
#include "main/ui/RiskCommandSupport.h"

namespace ui {

template <class Click> void RunTellingAFailedStore(Click &&click) {
  try {
    kova::IgnoreErrorsButFailedStores(click);
  } catch (const kova::StoreFailure &failure) {
    riskcommands::ShowStoreFailure(failure);
  }
}

} // namespace ui
