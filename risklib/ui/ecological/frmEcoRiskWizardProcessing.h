#pragma once
// The processing window of the ecological set-up: it shows one run's progress (a label and
// a bar) while the run copies the ecological tables into the project, matches the
// project's contaminants (with the matching window) and copies the benchmarks of the
// registered ones. The caller sets the properties, calls LaunchSetupWizard and reads the
// results.
#include "risklib/ui/common/SetupProcessingWindow.h"

#include <string>
#include <vector>

#include "risklib/ecological/EcoContaminantScan.h"

namespace dao {
class Database;
}

class frmEcoRiskWizardProcessing : public plova::SetupProcessingWindow {
public:
  explicit frmEcoRiskWizardProcessing(QWidget *parent = nullptr);

  std::string ChemicalDatabaseName() const { return mChemicalDatabaseName; }
  void setChemicalDatabaseName(const std::string &path) { mChemicalDatabaseName = path; }
  void setKOVAFile(dao::Database &project) { mProject = &project; }
  bool ResetToxicologicalData() const { return mReset; }
  void setResetToxicologicalData(bool reset) { mReset = reset; }
  // Indexed from 1; a let beyond the end grows the list, a get beyond it gives "".
  void setEcologicalRecordSetNames(long i, const std::string &name);
  std::string EcologicalRecordSetNames(long i) const;
  void setEcologicalFieldNames(long i, const std::string &name);
  std::string EcologicalFieldNames(long i) const;
  void setCompleteListOfContaminantNames(long i, const std::string &name);
  void setCompleteListOfCasNumbers(long i, const std::string &cas);
  static long RiskHelpContextID() { return 3011; }

  // The results, per contaminant from 1.
  bool RiskSetupComplete() const { return mResults.riskSetupComplete; }
  bool OfficiallyRegistered(long i) const;
  std::string ResultantContaminantNames(long i) const;
  std::string ResultantCasNumbers(long i) const;
  long OfficialTableIndexes(long i) const;

  // Shows the window (not modally), runs the set-up with `matcher` (the matching window
  // when none is given) and hides it.
  void LaunchSetupWizard(const EcoContaminantScan::Matcher &matcher = {});

private:
  std::string mChemicalDatabaseName;
  dao::Database *mProject = nullptr;
  bool mReset = false;
  std::vector<std::string> mRecordSetNames, mFieldNames, mNames, mCas;
  EcoContaminantScan::Results mResults;
};
