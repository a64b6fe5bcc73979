/*
 * Answers a request for a matching row with "nothing selected" and a message.
 */
#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/SingleMatch.h"

namespace {

// The single-match window until it is built: nothing is chosen.
class SingleMatchStandIn : public SingleMatch {
public:
  void ChooseRow(const std::string &, dao::Database &, const std::string &, long, long, bool &selected,
                 std::string &, std::string &, long &) override {
    // Set whatever the caller passed in; the two texts and the row number after it keep the
    // caller's values, so they mean nothing here.
    selected = false;
    plova::SayNotAvailable("Rematching a contaminant of a custom analysis");
  }
};

} // namespace

template <> std::unique_ptr<SingleMatch> plova::MakeDefault<SingleMatch>() {
  return std::make_unique<SingleMatchStandIn>();
}
