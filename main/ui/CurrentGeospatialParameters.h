#pragma once
// The geostatistical parameters of the current contaminant, as the step panel and the
// step forms read them.
#include <string>

#include "main/core/Session.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"

class clsGeospatialParameters;

namespace panelsupport {

// The parameters stored under the current contaminant's id; null when there are none.
inline clsGeospatialParameters *CurrentGeospatialParameters() {
  using namespace modGlobalVariables;
  if (!kova::CurrentSession().Records().geospatialParameters)
    return nullptr;
  const std::string key = std::to_string(kova::CurrentSession().CurrentContaminant());
  for (auto it = kova::CurrentSession().Records().geospatialParameters->begin();
       it != kova::CurrentSession().Records().geospatialParameters->end(); ++it)
    if (it.Key() == key)
      return (*it).get();
  return nullptr;
}

} // namespace panelsupport
