/*
 * Connects the analysis interface with the two test windows: each call builds its window on the
 * stack, hands it the inputs and blocks until it is hidden or closed.
 */
#include "risklib/marssim/MARSSIMAnalysisWindows.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/marssim/frmMARSSIMPerformAnalysisSignTest.h"
#include "risklib/ui/marssim/frmMARSSIMPerformAnalysisWRSTest.h"

namespace {

// The analysis windows of the library: one window per analysis, shown until the analyst
// closes it.
class MARSSIMAnalysisWindowsLibrary : public MARSSIMAnalysisWindows {
public:
  bool SignTest(dao::Database &database, const Analysis &analysis, const Report &report) override {
    frmMARSSIMPerformAnalysisSignTest window;
    return Show(window, database, analysis, report);
  }
  bool WRSTest(dao::Database &database, const Analysis &analysis, const Report &report) override {
    frmMARSSIMPerformAnalysisWRSTest window;
    return Show(window, database, analysis, report);
  }

private:
  // The inputs must be set before ShowTheForm, which runs the analysis at once. The result is true
  // however the window was closed, so it carries no verdict of the test.
  static bool Show(MARSSIMAnalysisForm &window, dao::Database &database, const Analysis &analysis,
                   const Report &report) {
    window.setDatabase(&database);
    window.setAnalysis(analysis);
    window.ShowTheForm(report.lockedDesignName, report.directory, report.name);
    return true;
  }
};

} // namespace

// The caller owns the returned object, which holds no state between calls.
template <> std::unique_ptr<MARSSIMAnalysisWindows> plova::MakeWindow<MARSSIMAnalysisWindows>() {
  return std::make_unique<MARSSIMAnalysisWindowsLibrary>();
}
