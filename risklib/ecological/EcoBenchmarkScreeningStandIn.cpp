/*
 * Fills the place of the benchmark screening in a build without the library: each operation tells
 * the user that it is not available and does nothing else, apart from the two lookups, which also
 * set their result flags. Callers reach it through MakeDefault and need not know which
 * implementation they have.
 */
#include "risklib/common/NotAvailable.h"
#include "risklib/ecological/EcoBenchmarkScreening.h"

namespace {

// The benchmark screening until it is built.
class EcoBenchmarkScreeningStandIn : public EcoBenchmarkScreening {
public:
  void ShowBenchmarkValues(long, const Samples &, dao::Database &, const std::string &,
                           const std::string &) override {
    plova::SayNotAvailable("The benchmark table");
  }
  void ShowBenchmarkScreens(long, const Samples &, dao::Database &, const std::string &,
                            const std::string &) override {
    plova::SayNotAvailable("Showing the benchmark screens");
  }
  void ShowBenchmarkRatios(long, const Samples &, dao::Database &, const std::string &,
                           const std::string &) override {
    plova::SayNotAvailable("Showing the benchmark ratios");
  }
  void ShowBenchmarkHistogram(dao::Database &, long, const std::vector<std::string> &, const std::string &,
                              const std::string &) override {
    plova::SayNotAvailable("The benchmark histogram");
  }
  void BrowseBenchmarkTables(long, const std::string &, const std::string &) override {
    plova::SayNotAvailable("Browsing benchmark tables");
  }
  void BrowseBenchmarkHistograms(long, const std::string &, const std::string &) override {
    plova::SayNotAvailable("Browsing benchmark histograms");
  }
  void SetPhysicalParameters(dao::Database &, const std::string &, const std::string &) override {
    plova::SayNotAvailable("Editing the ecological physical parameters");
  }
  // The flags are set because callers act on them: `cancelled` makes them stop, and `exists` false
  // keeps them from using the benchmark, type and ratios, which are left untouched.
  void KOVARetrieveBenchmarkRatios(dao::Database &, long, const std::string &, std::string &, double &,
                                   bool &cancelled, bool &exists, const std::vector<double> &,
                                   std::vector<double> &, bool) override {
    cancelled = true;
    exists = false;
    plova::SayNotAvailable("Looking up ecological benchmarks");
  }
  // Answers like the ratio lookup, so both look to the caller like a choice the analyst cancelled.
  void KOVARetrieveBenchmarkValue(dao::Database &, long, const std::string &, std::string &, double &,
                                  bool &cancelled, bool &exists, bool, bool) override {
    cancelled = true;
    exists = false;
    plova::SayNotAvailable("Looking up an ecological benchmark or dose-based value");
  }
};

} // namespace

// Takes the place of the library's definition of this specialisation; linking both would define it
// twice.
template <> std::unique_ptr<EcoBenchmarkScreening> plova::MakeDefault<EcoBenchmarkScreening>() {
  return std::make_unique<EcoBenchmarkScreeningStandIn>();
}
