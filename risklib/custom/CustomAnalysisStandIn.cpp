#include "risklib/common/NotAvailable.h"
#include "risklib/custom/CustomAnalysis.h"

namespace {

// The custom analyses until they are built: nothing is set up, matched or deleted.
class CustomAnalysisStandIn : public CustomAnalysis {
public:
  void SetupACustomAnalysis(dao::Database &, const std::string &, long &, long &, std::string &,
                            std::string &createdTable, bool &ok) override {
    createdTable.clear();
    ok = false;
    plova::SayNotAvailable("Setting up a custom analysis");
  }
  void ResetACustomAnalysis(dao::Database &, const std::string &, long, long, const std::string &, long, long,
                            bool &ok) override {
    ok = false;
    plova::SayNotAvailable("Resetting a custom analysis");
  }
  void DeleteAnalysis(dao::Database &, const std::string &, bool &ok) override {
    ok = false;
    plova::SayNotAvailable("Deleting a custom analysis");
  }
  void SingleMatch(const std::string &, dao::Database &, const std::string &, long, long, bool &selected,
                   std::string &, std::string &, long &) override {
    selected = false;
    plova::SayNotAvailable("Rematching a contaminant of a custom analysis");
  }
};

} // namespace

template <> std::unique_ptr<CustomAnalysis> plova::MakeDefault<CustomAnalysis>() {
  return std::make_unique<CustomAnalysisStandIn>();
}
