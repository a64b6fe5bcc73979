/*
 * Connects the StatisticsHistogram interface to the window that draws it. MakeWindow hands out the
 * implementation, whose ShowTheForm passes the values, detect flags and texts on unchanged to a
 * window that lives for that one call.
 */
#include "risklib/stats/StatisticsHistogram.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/marssim/frmStatisticsHistogram.h"

namespace {

// The statistics' histogram: a window for each histogram, let go when it is closed.
class StatisticsHistogramLibrary : public StatisticsHistogram {
public:
  void ShowTheForm(const std::vector<double> &values, const std::vector<long> &detectFlags,
                   const std::string &analyte, const std::string &footnote,
                   const std::string &reportDirectory, const std::string &reportName) override {
    frmStatisticsHistogram window;
    window.ShowTheForm(values, detectFlags, analyte, footnote, reportDirectory, reportName);
  }
};

} // namespace

template <> std::unique_ptr<StatisticsHistogram> plova::MakeWindow<StatisticsHistogram>() {
  return std::make_unique<StatisticsHistogramLibrary>();
}
