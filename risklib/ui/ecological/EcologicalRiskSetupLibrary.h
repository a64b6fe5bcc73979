#pragma once
// The library's ecological set-up: its wizard (start page, source database or benchmark
// step, processing with the matching window) sets up a project's ecological tables and
// hands back the registered names of the project's contaminants; it also shows the version
// report, relinks one contaminant and deletes the set-up.
#include "risklib/ecological/EcologicalRiskSetup.h"

namespace dao {
class Recordset;
}

class EcologicalRiskSetupLibrary : public EcologicalRiskSetup {
public:
  void ShowRiskWizard() override;
  void CheckEcoVersion(dao::Database &db) override;
  bool DeleteEcoSetup(dao::Database &db, bool askFirst) override;
  void SingleContaminantRematch(dao::Database &db, const std::string &chemicalName,
                                const std::string &casNumber, bool &selected, std::string &replacementName,
                                std::string &replacementCasNumber) override;
};

namespace EcologicalRematch {

// Makes the project's benchmark tables (SW, SD, SO, BIO) hold, for the contaminant, the
// source's row of the replacement name: the contaminant's row takes it, or, when the
// project already has a row of the replacement, that row does and the contaminant's goes.
// A replacement without a source row removes the contaminant's row. A table whose layout
// differs from the source's says so and is left alone. All or nothing: a failed write
// raises with every table as it was.
void ReplaceBenchmarkRows(dao::Database &source, dao::Database &project, const std::string &chemicalName,
                          const std::string &replacementName);

} // namespace EcologicalRematch
