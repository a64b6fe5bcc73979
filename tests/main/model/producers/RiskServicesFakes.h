/*
 * Two fakes put themselves in place of the installed risk services while they live, so a producer
 * under test reaches them without being handed them. Each constructor keeps the pointer that its
 * setter returns, and the destructor installs that pointer again; objects of one class must
 * therefore end in the reverse order of their creation. Array answers come from one shared scaling
 * helper, and arguments are noted in public fields that a test reads after the call.
 */
#pragma once
// Risk services for the producer tests with simple known answers, installed for the scope of
// an object: human-health risk = factor × concentration; ecological benchmark ratio =
// concentration / benchmark and daily dose = concentration × intake. Each notes what it was
// asked; -1e20 stays -1e20.
#include <string>
#include <vector>

#include "main/analysis/EcologicalRiskServices.h"
#include "main/analysis/HumanHealthRiskServices.h"

namespace producertest {

// Entry 0 is copied unscaled because the items count from 1, and an empty input comes back empty.
// With factor 2, {0, 4, -1e20} gives {0, 8, -1e20}; scaling the marker too would turn it into an
// ordinary-looking number.
inline std::vector<double> Scaled(const std::vector<double> &values, double factor) {
  std::vector<double> scaled = values;
  for (std::size_t i = 1; i < scaled.size(); ++i)
    if (scaled[i] != -1e20)
      scaled[i] *= factor;
  return scaled;
}

class MultiplyingRisk : public analysis::HumanHealthRiskServices {
public:
  explicit MultiplyingRisk(double factor_ = 2)
      : factor(factor_), previous(analysis::SetHumanHealthRiskServices(this)) {}
  ~MultiplyingRisk() override { analysis::SetHumanHealthRiskServices(previous); }
  void ProduceRiskForOneContaminant(const kova::Session &, long contaminant, bool corrected,
                                    const std::vector<double> &c, std::vector<double> &risks,
                                    clsErrorReport &) override {
    // A later call overwrites both notes, so they tell of the latest array request only.
    askedContaminant = contaminant;
    correctedAsked = corrected;
    risks = Scaled(c, factor);
  }
  double ProduceRiskForContaminants(const kova::Session &, long, bool, double c, clsErrorReport &) override {
    // Leaves the notes alone: they speak for the array call, not for this one.
    return factor * c;
  }
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) override { ++summariesShown; }
  void ChooseRiskScenario(const kova::Session &, long, clsRiskParameters &, clsErrorReport &) override {}
  double ProducePRGValue(const kova::Session &, long) override { return 0; }

  double factor;
  long askedContaminant = 0;
  bool correctedAsked = false;
  long summariesShown = 0;

private:
  analysis::HumanHealthRiskServices *previous;
};

class FixedEcologicalValues : public analysis::EcologicalRiskServices {
public:
  FixedEcologicalValues() : previous(analysis::SetEcologicalRiskServices(this)) {}
  ~FixedEcologicalValues() override { analysis::SetEcologicalRiskServices(previous); }
  void RetrieveBenchmarkRatios(kova::Session &, const std::string &name, const std::vector<double> &c,
                               std::vector<double> &ratios, bool ask, bool &ok) override {
    askedName = name;
    asked = ask;
    // With the default benchmark 4 the factor is exactly 0.25, so a concentration of 10 gives
    // exactly 2.5.
    ratios = Scaled(c, 1 / benchmark);
    ok = true;
  }
  void RetrieveDailyDose(kova::Session &, const std::string &name, const std::vector<double> &c,
                         std::vector<double> &doses, bool ask, bool &ok) override {
    askedName = name;
    asked = ask;
    doses = Scaled(c, intake);
    ok = true;
  }
  void RetrieveEcologicalPRG(kova::Session &, long, const std::string &name, std::string &description,
                             double &value, bool &ok) override {
    askedName = name;
    description = "Eco PRG";
    value = benchmark;
    ok = true;
  }

  double benchmark = 4, intake = 0.5;
  std::string askedName;
  // Starts as true, so a false found after a call must have come from the producer.
  bool asked = true;

private:
  analysis::EcologicalRiskServices *previous;
};

} // namespace producertest
