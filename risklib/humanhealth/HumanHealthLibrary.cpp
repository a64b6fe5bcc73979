#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TextOrder.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/humanhealth/HHProjectTables.h"
#include "risklib/humanhealth/HumanHealth.h"
#include "risklib/humanhealth/HumanHealthWindows.h"

#include <algorithm>

namespace {

constexpr long kSurfaceWater = 1, kSoil = 2, kGroundwater = 3, kSediment = 4;

// The names of "Chemical Parameters", each once (two contaminants matched to one profile
// have a row each under the same name); empty when the table cannot be opened or holds no
// name, after the routines' own message.
std::vector<std::string> ContaminantChoices(dao::Database &db) {
  const std::string &table = HHProjectTables::kChemicalParameters;
  bool opened = false;
  if (const auto check = modDatabaseRoutines::OpenRecordsetWithMessage(table, db, opened))
    check->Close();
  if (!opened)
    return {};
  bool listed = false;
  const std::vector<std::string> names = modDatabaseRoutines::ListFieldValues(db, table, "Names", listed);
  if (!listed)
    return {};
  std::vector<std::string> choices;
  for (const std::string &name : names)
    if (std::none_of(choices.begin(), choices.end(),
                     [&](const std::string &choice) { return dao::TextsEqual(choice, name); }))
      choices.push_back(name);
  return choices;
}

// The parameter editors of the library: the exposure parameters of a medium, the physical
// parameters and the toxicity of a contaminant, each in its modal window.
class HumanHealthLibrary : public HumanHealth {
public:
  void SetHumanHealthExposureParameters(dao::Database &db, long mediaId, const std::string &reportFolder,
                                        const std::string &workingReport) override {
    using Media = HumanHealthWindows::ExposureMedia;
    if (mediaId == kSurfaceWater || mediaId == kGroundwater)
      plova::Create<HumanHealthWindows>()->EditExposureParameters(db, Media::Water, mediaId, reportFolder,
                                                                  workingReport);
    else if (mediaId == kSoil || mediaId == kSediment)
      plova::Create<HumanHealthWindows>()->EditExposureParameters(db, Media::SoilOrSediment, mediaId,
                                                                  reportFolder, workingReport);
  }
  void SetHumanHealthContaminantToxicity(dao::Database &db, const std::string &contaminantName,
                                         const std::string &reportFolder,
                                         const std::string &workingReport) override {
    std::vector<std::string> choices = ContaminantChoices(db);
    if (!choices.empty())
      plova::Create<HumanHealthWindows>()->EditContaminantToxicity(db, std::move(choices), contaminantName,
                                                                   reportFolder, workingReport);
  }
  void SetHumanHealthContaminantParameters(dao::Database &db, const std::string &contaminantName,
                                           const std::string &reportFolder,
                                           const std::string &workingReport) override {
    std::vector<std::string> choices = ContaminantChoices(db);
    if (!choices.empty())
      plova::Create<HumanHealthWindows>()->EditContaminantParameters(db, std::move(choices), contaminantName,
                                                                     reportFolder, workingReport);
  }
};

} // namespace

template <> std::unique_ptr<HumanHealth> plova::MakeDefault<HumanHealth>() {
  return std::make_unique<HumanHealthLibrary>();
}
