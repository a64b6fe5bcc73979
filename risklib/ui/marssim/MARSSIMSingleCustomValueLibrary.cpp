// The library's analysis-based decision value: a fresh column picker for each call.
#include "risklib/marssim/MARSSIMSingleCustomValue.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisBasedDecisionGoal.h"

namespace {

// It keeps no data between calls, so one object can serve several picks without one affecting the
// next.
class MARSSIMSingleCustomValueLibrary : public MARSSIMSingleCustomValue {
public:
  // Passes its arguments through unchanged. The last four are references, so what the window
  // writes into them lands directly in the caller's variables.
  void GetCustomCriteria(dao::Database &adaoKOVAFile, long alAnalysisIndex, const std::string &asAnalysisType,
                         long alNamesFieldIndex, long alCasNumbersFieldIndex, long &alSelectedField,
                         double &adSelectedValue, std::string &asFieldNameReturnedOnly, bool &abOK) override {
    frmMARSSIMAnalysisBasedDecisionGoal window;
    window.RetrieveTheSelectedValue(adaoKOVAFile, alAnalysisIndex, asAnalysisType, alNamesFieldIndex,
                                    alCasNumbersFieldIndex, alSelectedField, adSelectedValue,
                                    asFieldNameReturnedOnly, abOK);
  }
};

} // namespace

// The class above is local to this file, so other code gets it through this specialization and
// sees just the interface.
template <> std::unique_ptr<MARSSIMSingleCustomValue> plova::MakeWindow<MARSSIMSingleCustomValue>() {
  return std::make_unique<MARSSIMSingleCustomValueLibrary>();
}
