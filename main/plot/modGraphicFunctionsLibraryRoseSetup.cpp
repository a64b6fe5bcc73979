#include "main/plot/modGraphicFunctionsLibrarySetups.h"

#include "main/core/clsErrorReport.h"
#include "main/model/RoseDiagram.h"
#include "main/plot/DrawingSupport.h"
#include "platform/forms/Canvas.h"

namespace modGraphicFunctionsLibrary {

void SetupRoseDiagram(forms::Canvas &target, QObject *angleLabel,
                      const std::vector<std::vector<double>> &roseValues, clsErrorReport &errorReport,
                      plot::DrawingFailures &failures) {
  // The unit circle with a margin of 0.1, y growing upwards.
  target.SetScaleLeft(-1.1);
  target.SetScaleWidth(2.2);
  target.SetScaleTop(1.1);
  target.SetScaleHeight(-2.2);
  model::CurrentRoseDiagram().DrawRoseDiagram(target, angleLabel, errorReport, roseValues);
  if (errorReport.ErrorID() != 0) {
    failures.Add("An Error occured during the creation of the rose diagram.  Error: " +
                 errorReport.ErrorDescription());
    return;
  }
  plot::drawing::EndDocumentIfPrinter(target);
}

} // namespace modGraphicFunctionsLibrary
