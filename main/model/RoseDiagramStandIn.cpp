#include "main/model/RoseDiagramStandIn.h"

#include "main/core/clsErrorReport.h"

namespace model {

void RoseDiagramStandIn::DrawRoseDiagram(forms::Canvas &, QObject *, clsErrorReport &errorReport,
                                         const std::vector<std::vector<double>> &) {
  errorReport.setErrorID(445);
  errorReport.setErrorDescription("The rose diagram is not available yet.");
}

} // namespace model
