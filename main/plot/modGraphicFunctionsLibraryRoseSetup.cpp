#include "main/plot/modGraphicFunctionsLibrarySetups.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

#include "main/core/clsErrorReport.h"
#include "main/model/ProgramRoseDiagram.h"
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
  // The label and the target are repainted at once, reached without their widget headers.
  model::RoseDiagramWindow window;
  window.printer = plot::drawing::IsPrinter(&target);
  window.showAngle = [angleLabel](const std::string &text) {
    if (angleLabel)
      angleLabel->setProperty("text", QString::fromStdString(text));
  };
  window.repaint = [&target, angleLabel] {
    for (QObject *shown : {dynamic_cast<QObject *>(&target), angleLabel})
      if (shown)
        QMetaObject::invokeMethod(shown, "repaint", Qt::DirectConnection);
  };
  model::ProgramRoseDiagram().DrawRoseDiagram(target, window, errorReport, roseValues);
  if (errorReport.ErrorID() != 0) {
    failures.Add("An Error occurred during the creation of the rose diagram.  Error: " +
                 errorReport.ErrorDescription());
    return;
  }
  plot::drawing::EndDocumentIfPrinter(target);
}

} // namespace modGraphicFunctionsLibrary
