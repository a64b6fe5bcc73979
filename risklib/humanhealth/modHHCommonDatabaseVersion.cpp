// The checks of the outside toxicological and scenario parameter databases the set-up wizard
// reads, and the test whether a file is a database at all.
#include <string>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/humanhealth/HHOutsideLayout.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"

namespace modHHCommonDatabase {

namespace {

struct VersionCheck {
  const char *table;
  double threshold;
  const char *tooOldStart; // the "too old" message before the version
  const char *kind;        // "toxicological", "scenario"
  outsidedb::Kind file;
};

void CheckVersion(const VersionCheck &check, const std::string &path, bool &ok) {
  bool opened = false;
  outsidetables::VersionReading reading;
  reading.problem = "it could not be opened";
  if (const std::shared_ptr<dao::Database> database =
          modDatabaseRoutines::OpenPrivateCopyWithMessage(path, opened))
    reading = outsidetables::ReadVersion(*database, check.table);
  const double version = reading.version.value_or(0);
  const std::string kind = check.kind;
  if (version >= check.threshold) {
    ok = true;
    return;
  }
  ok = false;
  const std::string where = "  " + outsidedb::WhereTheTemplatesAre(check.file);
  // A version of 0 or below is no version: the file is not one of ours.
  if (version > 0)
    plova::Inform(
        check.tooOldStart + vbrt::GeneralNumber(version) +
        ") is too old for this version of KOVA, which needs version " + vbrt::GeneralNumber(check.threshold) +
        " or later.  Please use a more recent version of the " + kind + " parameters file." + where);
  else
    plova::Inform("This file is not a proper format for a " + kind + " parameters file: " +
                  (reading.version ? "its version is " + vbrt::GeneralNumber(version) : reading.problem) +
                  ".  Please select a proper KOVA " + kind + " parameters file." + where);
}

} // namespace

void CheckToxicologicalDatabaseVersion(const std::string &path, bool &ok) {
  CheckVersion({"Version", hhoutside::kLeastToxicologicalVersion,
                "The Version Number of this toxicological file (", "toxicological",
                outsidedb::Kind::Toxicological},
               path, ok);
}

void CheckScenarioDatabaseVersion(const std::string &path, bool &ok) {
  CheckVersion({"ScenarioVersion", hhoutside::kLeastScenarioVersion,
                "The Version Number of this scenario parameters file (", "scenario",
                outsidedb::Kind::Scenario},
               path, ok);
}

void TestDatabaseOpens(const std::string &path, long &status) {
  modDatabaseRoutines::TestDatabaseOpens(path, status);
}

} // namespace modHHCommonDatabase
