#pragma once
// The windows of the human-health parameter editors: the library's HumanHealth settles what
// an editor needs (which medium's window, which contaminants it offers) and hands it here;
// each window is shown modally and writes the analyst's edits into the project's tables.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class HumanHealthWindows {
public:
  virtual ~HumanHealthWindows() = default;

  enum class ExposureMedia { Water, SoilOrSediment };
  // The exposure parameters of the medium (mediaId as the caller gave it).
  virtual void EditExposureParameters(dao::Database &db, ExposureMedia media, long mediaId,
                                      const std::string &reportFolder, const std::string &workingReport) = 0;
  // The toxicity, or the physical parameters, of the contaminants offered (in order), the
  // selected one shown first.
  virtual void EditContaminantToxicity(dao::Database &db, std::vector<std::string> choices,
                                       const std::string &selected, const std::string &reportFolder,
                                       const std::string &workingReport) = 0;
  virtual void EditContaminantParameters(dao::Database &db, std::vector<std::string> choices,
                                         const std::string &selected, const std::string &reportFolder,
                                         const std::string &workingReport) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<HumanHealthWindows> plova::MakeDefault<HumanHealthWindows>() {
  return plova::WindowMaker<HumanHealthWindows>::Make("HumanHealthWindows");
}
