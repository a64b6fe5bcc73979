// The checks of the outside toxicological and scenario parameter databases the set-up wizard
// reads, and the test whether a file is a database at all.
#include <cstdio>
#include <string>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"

namespace modHHCommonDatabase {

namespace {

struct VersionCheck {
  const char *query;
  double threshold;
  const char *tooOldStart; // the "too old" message before the version
  const char *kind;        // "toxicological", "scenario"
};

// A single-precision field holds 4.1 as 4.0999999...: read back to the 7 digits it keeps.
double ToSingleDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return std::stod(text);
}

// The version in the last row's first field; 0 when the file has no readable version.
double ReadVersion(dao::Database &database, const char *query) {
  double version = 0;
  vbrt::IgnoreErrors([&] {
    const std::shared_ptr<dao::Recordset> records = database.OpenRecordset(query);
    records->MoveLast();
    const dao::Field &field = records->Fields(0);
    const dao::Value value = field.Value();
    if (value.IsNull())
      vbrt::Raise(94);
    version = field.Type() == dao::dbSingle ? ToSingleDigits(value.AsDouble()) : value.AsDouble();
  });
  vbrt::Err().Clear();
  return version;
}

void CheckVersion(const VersionCheck &check, const std::string &path, bool &ok) {
  double version = 0;
  bool opened = false;
  if (const std::shared_ptr<dao::Database> database =
          modDatabaseRoutines::OpenPrivateCopyWithMessage(path, opened))
    version = ReadVersion(*database, check.query);
  const std::string kind = check.kind;
  if (version >= check.threshold) {
    ok = true;
    return;
  }
  ok = false;
  // A version of 0 or below is no version: the file is not one of ours.
  if (version > 0)
    plova::Inform(check.tooOldStart + vbrt::GeneralNumber(version) +
                  ") is too old for this version of KOVA.  Please use a more recent version of the " + kind +
                  " parameters file.");
  else
    plova::Inform("This file is not a proper format for a " + kind +
                  " parameters file.  Please select a proper KOVA " + kind + " parameters file.");
}

} // namespace

void CheckToxicologicalDatabaseVersion(const std::string &path, bool &ok) {
  CheckVersion(
      {"Select * from [Version]", 4, "The Version Number of this toxicological file (", "toxicological"},
      path, ok);
}

void CheckScenarioDatabaseVersion(const std::string &path, bool &ok) {
  CheckVersion({"Select * from [ScenarioVersion]", 4.1,
                "The Version Number of this scenario parameters file (", "scenario"},
               path, ok);
}

void TestDatabaseOpens(const std::string &path, long &status) {
  modDatabaseRoutines::TestDatabaseOpens(path, status);
}

} // namespace modHHCommonDatabase
