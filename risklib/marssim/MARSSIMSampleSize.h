#pragma once
// The number of survey samples of a MARSSIM design, worked out in the statistics library's
// sample size window of the design's test (1 sign test, 2 Wilcoxon rank sum).
#include <string>

namespace dao {
class Database;
}

namespace MARSSIMSampleSize {

struct TestValues {
  double alpha = 0, beta = 0, dcglW = 0, sigma = 0, lbgr = 0;
};
struct Sizes {
  long total = 0, surveyUnit = 0, referenceArea = 0; // the sign test gives the survey unit's alone
};
struct Request {
  long test = 0;
  std::string analyte, criterionDescription;
  bool emptyKOVAFile = false;
  long analysisType = 0;
  std::string reportDirectory, reportName;
};

// Shows the window from the values. True after OK, with the values the window left and the
// sizes; false for another test or after Cancel, with the values and sizes as they were.
bool AskForSampleSize(dao::Database &database, const Request &request, TestValues &values, Sizes &sizes);

} // namespace MARSSIMSampleSize
