/*
 * Keeps the component and key lists in 0-based vectors behind 1-based indexes: reads check the
 * range strictly, while writes go through hhlist::SetEntry.
 */
#include "risklib/humanhealth/HumanHealthScenarioChoices.h"

#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/HHIndexedList.h"

long HumanHealthScenarioChoices::ComponentPathways(long index) const {
  if (index < 1 || index > NumberOfComponentPathways())
    vbrt::Raise(9);
  // Index 1 reads element 0; the check above keeps 0 from wrapping round to a huge size_t.
  return mComponentPathways[static_cast<size_t>(index) - 1];
}

void HumanHealthScenarioChoices::SetComponentPathways(long index, long value) {
  hhlist::SetEntry(mComponentPathways, index, value);
}

void HumanHealthScenarioChoices::SetToxicologicalIndex(long index, long value) {
  hhlist::SetEntry(mToxicologicalIndex, index, value);
}
