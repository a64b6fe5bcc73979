/*
 * Keeps the wording and file names of the outside databases in one place and builds from them the
 * sentence that tells where the shipped files are. WhereTheTemplatesAre looks up the description
 * with Of and takes the folder from ShippedFolder.
 */
#include "risklib/common/OutsideDatabases.h"

#include "platform/forms/AppPaths.h"

namespace outsidedb {

const Description &Of(Kind kind) {
  // The descriptions are static, so the reference Of returns stays valid after the call.
  static const Description toxicological{"toxicological profiles database", "ToxicologicalProfiles.mdb",
                                         "ToxicologicalProfiles-Example.mdb"};
  static const Description scenario{"scenario parameters database", "ScenarioParameters.mdb",
                                    "ScenarioParameters-Example.mdb"};
  static const Description ecological{"ecological parameters database", "eco_toxdata.mdb",
                                      "eco_toxdata-Example.mdb"};
  static const Description custom{"custom screening values file", "zarn_screeningvalues.mdb",
                                  "zarn_screeningvalues-Example.mdb"};
  static const Description marssim{"MARSSIM set-up file", "marssim.mdb", "marssim-Example.mdb"};
  static const Description statistical{"statistical tables database", "StatisticalTables.db", ""};
  switch (kind) {
  case Kind::Toxicological:
    return toxicological;
  case Kind::Scenario:
    return scenario;
  case Kind::Ecological:
    return ecological;
  case Kind::Custom:
    return custom;
  case Kind::MARSSIM:
    return marssim;
  case Kind::Statistical:
    break;
  }
  // Statistical leaves the switch to end here, so the function returns a description on every
  // path.
  return statistical;
}

std::string ShippedFolder() {
  return forms::AppPaths::installDataFolder().toStdString();
}

std::string WhereTheTemplatesAre(Kind kind) {
  const Description &d = Of(kind);
  // A description without an example file name gets the shorter sentence, which names one file and
  // does not mention the help.
  if (*d.exampleFile == '\0')
    return std::string("KOVA ships ") + d.templateFile + " in " + ShippedFolder() + ".";
  return std::string("KOVA ships an empty template, ") + d.templateFile + ", and a worked example, " +
         d.exampleFile + ", in " + ShippedFolder() + "; the help (F1) describes their tables.";
}

} // namespace outsidedb
