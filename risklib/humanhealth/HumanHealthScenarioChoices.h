#pragma once
// The library's choice of a human-health risk: the analyst picks, in the "Zida Scenario"
// dialog, the analyte kind (1 radionuclides, 2 chemicals, 3 both), the chemicals' type
// (1 carcinogen, 2 noncarcinogen), the land use (scenario 1 to 5), the pathway (1 to 9,
// 9 the total over component pathways 1 to 8) and the age (1 child, 2 adult), offered only
// where they apply to the medium and to the contaminants under study. The caller presets
// the choices and the components, hands over the contaminants' "Chemical Parameters" rows
// and their "TableIndexer" values, asks, and reads the choices back; the medium never
// changes. Lists are 1-based.
#include <memory>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Recordset;
}

class HumanHealthScenarioChoices {
public:
  virtual ~HumanHealthScenarioChoices() = default;

  long MediaChoice = 0;
  long AnatypeChoice = 0;
  long CarcinogenicChoice = 0;
  long ScenarioChoice = 0;
  long PathwayChoice = 0;
  long AgeChoice = 0;
  // Whether the analyst left the dialog without a choice (Cancel, Escape, the close box):
  // the choices are as they were, and nothing is to be computed with them.
  bool Canceled = false;

  // The component list: 0 entries until one is written or the dialog returns some.
  long NumberOfComponentPathways() const { return static_cast<long>(mComponentPathways.size()); }
  // Entry `index` (1-based); outside the list raises 9.
  long ComponentPathways(long index) const;
  // Grows the list to `index` entries (new ones 0) when it is shorter; below 1 does nothing.
  void SetComponentPathways(long index, long value);
  // The key (TableIndexer) of contaminant `index` under study, growing as above.
  void SetToxicologicalIndex(long index, long value);

  // Replaces the profiles by those of the records (the recordset stays open); a failure
  // to read them reaches the caller.
  virtual void SetTableOfToxicologicalProfiles(dao::Recordset &records) = 0;
  // Asks the analyst and updates the choices and, when the analyst chose components, the
  // component list; a cancel sets Canceled and changes nothing. A contaminant index without a
  // profile, no profiles or no index raises before any window is shown, and changes nothing.
  virtual void ShowScenarioChoices() = 0;

protected:
  void ReplaceComponentPathways(std::vector<long> components) { mComponentPathways = std::move(components); }
  const std::vector<long> &ComponentList() const { return mComponentPathways; }
  const std::vector<long> &ToxicologicalIndexes() const { return mToxicologicalIndex; }

private:
  std::vector<long> mComponentPathways; // 0-based: entry i is component i + 1
  std::vector<long> mToxicologicalIndex;
};

// A window of the library implements it: the windows library installs its maker.
template <>
inline std::unique_ptr<HumanHealthScenarioChoices> plova::MakeDefault<HumanHealthScenarioChoices>() {
  return plova::WindowMaker<HumanHealthScenarioChoices>::Make("HumanHealthScenarioChoices");
}
