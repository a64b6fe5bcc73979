// The library's decision criterion of a custom analysis: a fresh field picker for each call.
#include "risklib/custom/SingleCustomValue.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/custom/frmAnalysisBasedDecisionGoal.h"

namespace {

// Kept in the unnamed namespace, so other code reaches it only as a SingleCustomValue through the
// MakeWindow specialisation below.
class SingleCustomValueLibrary : public SingleCustomValue {
public:
  void GetCustomCriteria(dao::Database &database, long record, const std::string &analysis, long namesField,
                         long casField, long &selectedField, double &value, std::string &fieldName,
                         bool &ok) override {
    // A local window means no selection carries over between calls. The caller's references go
    // straight to it, so the chosen field, value, name and ok need no copying back before the
    // unload.
    frmAnalysisBasedDecisionGoal window;
    window.RetrieveTheSelectedValue(database, record, analysis, namesField, casField, selectedField, value,
                                    fieldName, ok);
    window.Unload();
  }
};

} // namespace

template <> std::unique_ptr<SingleCustomValue> plova::MakeWindow<SingleCustomValue>() {
  return std::make_unique<SingleCustomValueLibrary>();
}
