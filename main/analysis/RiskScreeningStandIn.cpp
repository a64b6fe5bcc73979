/*
 * Every routine here only names its feature to the analyst and returns. Where there is an ok
 * argument it is set to false before the message, and every other output is left as the caller
 * passed it, so callers must test ok before they read results.
 */
#include "main/analysis/RiskScreeningStandIn.h"

#include "risklib/common/NotAvailable.h"

namespace analysis {

namespace {
void NotAvailable(const char *feature) {
  plova::SayNotAvailable(feature);
}
} // namespace

// With no ok argument, the message is the only sign that the table was not filled.
void RiskScreeningStandIn::ShowPRGTable(HumanHealthTable &, double, double) {
  NotAvailable("The PRG table");
}

void RiskScreeningStandIn::ShowRiskTable(HumanHealthTable &, bool, long, bool &ok) {
  ok = false;
  NotAvailable("The risk table");
}

void RiskScreeningStandIn::ShowPRGScreenTable(HumanHealthTable &, bool, long, double, double, bool &ok) {
  ok = false;
  NotAvailable("The PRG screen table");
}

void RiskScreeningStandIn::ScreenAgainstCustomValues(CustomScreen &, bool, long) {
  NotAvailable("The custom screen table");
}

// Inside the class the plain name means this method, so the type of the same name needs the
// leading colons.
void RiskScreeningStandIn::ViewCustomValues(::ViewCustomValues &, bool &ok) {
  ok = false;
  NotAvailable("The custom values table");
}

void RiskScreeningStandIn::CalculateRepresentativeConcentrations(const std::vector<long> &, long,
                                                                 std::vector<double> &, bool &ok) {
  ok = false;
  NotAvailable("Calculating representative concentrations");
}

void RiskScreeningStandIn::CalculateStatisticsForAllContaminants(const std::vector<long> &,
                                                                 std::vector<long> &, Samples &, bool &ok) {
  ok = false;
  NotAvailable("Gathering the samples of the contaminants");
}

// The value is not written, so a caller that ignores ok goes on with whatever it held before.
void RiskScreeningStandIn::RepresentativeConcentrationOfCurrentData(long, double &, bool &ok) {
  ok = false;
  NotAvailable("Calculating the representative concentration");
}

void RiskScreeningStandIn::CalculateSelectedDataStatistics(const std::string &, Samples &, bool &ok) {
  ok = false;
  NotAvailable("Gathering the selected samples");
}

void RiskScreeningStandIn::CollectIncludedBlockValues(const std::string &, Samples &, bool &ok) {
  ok = false;
  NotAvailable("Gathering the estimated blocks");
}

} // namespace analysis
