// The human-health contaminant selection from the program-wide state.
#include <algorithm>

#include "main/analysis/modRiskFunctions.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

namespace modRiskFunctions {

ContaminantSelection ProgramContaminantSelection(long contaminant) {
  using namespace modGlobalVariables;
  ContaminantSelection s;
  // 0 stands for the medium as a whole: its pooled entry.
  s.chemicalId = contaminant == 0 ? glNumberOfContaminants + 1 : contaminant;
  s.numberOfContaminants = glNumberOfContaminants;
  const auto medium = static_cast<size_t>(std::max(0L, gclsMediaData ? gclsMediaData->MediaId() : 0L));
  if (medium < galContaminantsOfMedium.size())
    s.contaminantsOfMedium = galContaminantsOfMedium[medium];
  s.mediaContaminantCount = medium < galContaminantsPerMedium.size() ? galContaminantsPerMedium[medium] : 0;
  s.matchIndices = modGlobalizedRoutines::galContaminantAnalysisIndex;
  s.registered = modGlobalizedRoutines::gabContaminantIsRegistered;
  s.included = gabContaminantIsIncluded;
  return s;
}

} // namespace modRiskFunctions
