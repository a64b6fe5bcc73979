#pragma once
// The ecological values of contaminant concentrations as the risk and dose maps ask for
// them: the ratio of each concentration to the contaminant's chosen benchmark, and the
// daily dose of the chosen receptor. Both ask the analyst for their choice when told to
// and write it into the ecological choice record of the session they are given (made there
// when it has none), whose open project they read; -1e20 in gives -1e20 out.
#include <string>
#include <vector>

namespace kova {
class Session;
}

namespace analysis {

class EcologicalRiskServices {
public:
  virtual ~EcologicalRiskServices() = default;
  // ok is false when the benchmark does not exist or the analyst cancelled its question.
  virtual void RetrieveBenchmarkRatios(kova::Session &session, const std::string &contaminantName,
                                       const std::vector<double> &concentrations, std::vector<double> &ratios,
                                       bool askForBenchmarkType, bool &ok) = 0;
  // ok is false when the analyst cancelled the question.
  virtual void RetrieveDailyDose(kova::Session &session, const std::string &contaminantName,
                                 const std::vector<double> &concentrations, std::vector<double> &doses,
                                 bool askForDoseType, bool &ok) = 0;
  // The ecological cleanup value of the contaminant in the medium by the decision basis of
  // the choice record: the chosen benchmark (described by its type) or the concentration at
  // which the dose reaches the dose criterion ("Eco PRG"). ok is false when the library has
  // no value or the analyst cancelled; another decision basis leaves description and ok as
  // they came, with the value 0.
  virtual void RetrieveEcologicalPRG(kova::Session &session, long medium, const std::string &contaminantName,
                                     std::string &description, double &value, bool &ok) = 0;
};

// The services in use; never null.
EcologicalRiskServices &CurrentEcologicalRiskServices();
// Installs services (nullptr restores the default); gives the previous ones.
EcologicalRiskServices *SetEcologicalRiskServices(EcologicalRiskServices *services);

} // namespace analysis
