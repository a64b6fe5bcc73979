#pragma once
// The ecological services as the risk library gives them: each call takes a fresh benchmark
// screening or terrestrial exposure object of the library for the open project, the current
// medium and the ecological choice record, and writes the choices the library returns back
// into the record. Where the library is not built yet its own object refuses, so nothing
// here reports success for it.
#include "main/analysis/EcologicalRiskServices.h"

namespace analysis {

class LibraryEcologicalRiskServices : public EcologicalRiskServices {
public:
  void RetrieveBenchmarkRatios(kova::Session &session, const std::string &contaminantName,
                               const std::vector<double> &concentrations, std::vector<double> &ratios,
                               bool askForBenchmarkType, bool &ok) override;
  void RetrieveDailyDose(kova::Session &session, const std::string &contaminantName,
                         const std::vector<double> &concentrations, std::vector<double> &doses,
                         bool askForDoseType, bool &ok) override;
  void RetrieveEcologicalPRG(kova::Session &session, long medium, const std::string &contaminantName,
                             std::string &description, double &value, bool &ok) override;
};

} // namespace analysis
