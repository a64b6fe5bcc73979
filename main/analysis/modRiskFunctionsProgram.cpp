// The human-health contaminant selection from the session's contaminants and medium.
#include <algorithm>

#include "main/analysis/modRiskFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsMediaData.h"

namespace modRiskFunctions {

ContaminantSelection ProgramContaminantSelection(const kova::Session &session, long contaminant) {
  ContaminantSelection s;
  // 0 stands for the medium as a whole: its pooled entry.
  s.chemicalId = contaminant == 0 ? session.Contaminants().count + 1 : contaminant;
  s.numberOfContaminants = session.Contaminants().count;
  const auto medium = static_cast<size_t>(
      std::max(0L, session.Records().mediaData ? session.Records().mediaData->MediaId() : 0L));
  if (medium < session.Contaminants().ofMedium.size())
    s.contaminantsOfMedium = session.Contaminants().ofMedium[medium];
  s.mediaContaminantCount = medium < session.Contaminants().countPerMedium.size()
                                ? session.Contaminants().countPerMedium[medium]
                                : 0;
  s.matchIndices = session.Contaminants().analysisIndex;
  s.registered = session.Contaminants().registered;
  s.included = session.Contaminants().included;
  return s;
}

} // namespace modRiskFunctions
