// The human-health contaminant selection from the program-wide state.
#include <algorithm>

#include "main/analysis/modRiskFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

namespace modRiskFunctions {

ContaminantSelection ProgramContaminantSelection(long contaminant) {
  ContaminantSelection s;
  // 0 stands for the medium as a whole: its pooled entry.
  s.chemicalId = contaminant == 0 ? kova::CurrentSession().Contaminants().count + 1 : contaminant;
  s.numberOfContaminants = kova::CurrentSession().Contaminants().count;
  const auto medium = static_cast<size_t>(std::max(
      0L, kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                     : 0L));
  if (medium < kova::CurrentSession().Contaminants().ofMedium.size())
    s.contaminantsOfMedium = kova::CurrentSession().Contaminants().ofMedium[medium];
  s.mediaContaminantCount = medium < kova::CurrentSession().Contaminants().countPerMedium.size()
                                ? kova::CurrentSession().Contaminants().countPerMedium[medium]
                                : 0;
  s.matchIndices = kova::CurrentSession().Contaminants().analysisIndex;
  s.registered = kova::CurrentSession().Contaminants().registered;
  s.included = kova::CurrentSession().Contaminants().included;
  return s;
}

} // namespace modRiskFunctions
