#include "risklib/marssim/MARSSIMSampleSize.h"

#include <memory>

#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"

namespace MARSSIMSampleSize {

bool AskForSampleSize(dao::Database &database, const Request &request, TestValues &values, Sizes &sizes) {
  if (request.test != 1 && request.test != 2)
    return false;
  TestValues shown = values;
  Sizes given = sizes;
  bool ok = false;
  std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
  if (request.test == 1) {
    double ratio = 0;
    statistics->ReturnSignTestSampleSizeForm(database, shown.alpha, shown.beta, request.analyte, shown.dcglW,
                                             request.criterionDescription, shown.sigma, shown.lbgr, ratio,
                                             request.emptyKOVAFile, request.analysisType, given.surveyUnit,
                                             request.reportDirectory, request.reportName, ok);
  } else {
    statistics->ReturnWRSTestSampleSizeForm(
        database, shown.alpha, shown.beta, request.analyte, shown.dcglW, request.criterionDescription,
        shown.sigma, shown.lbgr, request.emptyKOVAFile, request.analysisType, given.total, given.surveyUnit,
        given.referenceArea, request.reportDirectory, request.reportName, ok);
  }
  if (!ok)
    return false;
  values = shown;
  sizes = given;
  return true;
}

} // namespace MARSSIMSampleSize
