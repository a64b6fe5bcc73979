#pragma once
// The ecological values of contaminant concentrations as the risk and dose maps ask for
// them: the ratio of each concentration to the contaminant's chosen benchmark, and the
// daily dose of the chosen receptor. Both ask the analyst for their choice when told to
// and write it into the ecological choice record; -1e20 in gives -1e20 out.
#include <string>
#include <vector>

namespace analysis {

class EcologicalRiskServices {
public:
  virtual ~EcologicalRiskServices() = default;
  // ok is false when the benchmark does not exist or the analyst cancelled its question.
  virtual void RetrieveBenchmarkRatios(const std::string &contaminantName, const std::vector<double> &concentrations,
                                       std::vector<double> &ratios, bool askForBenchmarkType, bool &ok) = 0;
  // ok is false when the analyst cancelled the question.
  virtual void RetrieveDailyDose(const std::string &contaminantName, const std::vector<double> &concentrations,
                                 std::vector<double> &doses, bool askForDoseType, bool &ok) = 0;
};

// The services in use; never null.
EcologicalRiskServices &CurrentEcologicalRiskServices();
// Installs services (nullptr restores the default); gives the previous ones.
EcologicalRiskServices *SetEcologicalRiskServices(EcologicalRiskServices *services);

} // namespace analysis
