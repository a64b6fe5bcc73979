#include "main/plot/modGraphicFunctionsLibrarySetups.h"

#include "main/core/clsErrorReport.h"
#include "main/model/RoseDiagram.h"
#include "main/plot/DrawingSupport.h"
#include "platform/forms/Canvas.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PrinterCanvas.h"

namespace modGraphicFunctionsLibrary {

void SetupRoseDiagram(forms::Canvas &target, QObject *angleLabel,
                      const std::vector<std::vector<double>> &roseValues, clsErrorReport &errorReport) {
  // The unit circle with a margin of 0.1, y growing upwards.
  target.SetScaleLeft(-1.1);
  target.SetScaleWidth(2.2);
  target.SetScaleTop(1.1);
  target.SetScaleHeight(-2.2);
  model::CurrentRoseDiagram().DrawRoseDiagram(target, angleLabel, errorReport, roseValues);
  if (errorReport.ErrorID() != 0) {
    forms::MsgBox(QString::fromStdString("An Error occured during the creation of the rose diagram.  Error: " +
                                         errorReport.ErrorDescription()),
                  forms::vbOKOnly);
    return;
  }
  if (auto *printer = plot::drawing::PrinterOf(&target))
    printer->EndDoc();
}

} // namespace modGraphicFunctionsLibrary
