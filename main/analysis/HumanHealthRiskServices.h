#pragma once
// The human-health risk of contaminant concentrations as the pooled and contoured risk
// maps ask for it, under the scenario chosen in the risk choice record: the risk at every
// block estimate of one contaminant, the risk at one concentration, the pooled risk at the
// sample points of a pooled entry, and the summary window of a pooled run; and the choice of
// that scenario and the risk-based concentration (PRG) it gives a contaminant. Each reads the
// project, the medium, the contaminants and the risk choice record of the session it is given.
#include <array>
#include <string>
#include <vector>

class clsErrorReport;
class clsRiskParameters;

namespace kova {
class Session;
}

namespace analysis {

class HumanHealthRiskServices {
public:
  virtual ~HumanHealthRiskServices() = default;
  // The risk at each concentration (1-based); -1e20 stays -1e20. With correctedRisk false
  // the risks are uncorrected. A failure goes to the record.
  virtual void ProduceRiskForOneContaminant(const kova::Session &session, long contaminant,
                                            bool correctedRisk, const std::vector<double> &concentrations,
                                            std::vector<double> &risks, clsErrorReport &errors) = 0;
  // The risk at one concentration.
  virtual double ProduceRiskForContaminants(const kova::Session &session, long contaminant,
                                            bool correctedRisk, double concentration,
                                            clsErrorReport &errors) = 0;
  // Whether the chosen scenario gives the contaminant a risk at all: a concentration of 1
  // carries a risk above 0. A contaminant without the toxicity value the choice needs (a
  // carcinogen without a slope factor) has a risk of 0 at every concentration, which is no
  // risk of 0 but none; so has one whose risk cannot be worked out.
  virtual bool RiskIsAvailable(const kova::Session &session, long contaminant);
  // "Summed Zida Report Summary": one line per pooled contaminant (name, number of
  // unestimated blocks, "Yes" for all-zero blocks), shown modally.
  virtual void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &lines) = 0;
  // Lets the analyst choose the exposure scenario of the contaminant (0: of the medium),
  // written into the choice record; a failure goes to the record of errors, and so does a
  // cancel (the record's UserCanceled: nothing is to be computed), the choices kept.
  virtual void ChooseRiskScenario(const kova::Session &session, long contaminant, clsRiskParameters &choices,
                                  clsErrorReport &errors) = 0;
  // The risk-based concentration of the contaminant under the chosen scenario; 0 when none.
  virtual double ProducePRGValue(const kova::Session &session, long contaminant) = 0;
};

// The services in use; never null.
HumanHealthRiskServices &CurrentHumanHealthRiskServices();
// Installs services (nullptr restores the default); gives the previous ones.
HumanHealthRiskServices *SetHumanHealthRiskServices(HumanHealthRiskServices *services);

} // namespace analysis
