#include "main/model/ProgramRoseDiagram.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include "main/model/modRoseDiagramDrawing.h"
#include "platform/forms/Canvas.h"
#include "platform/forms/PrinterCanvas.h"

namespace model {

namespace {

// A widget's synchronous repaint, reached without the widget's header; other objects
// (an image) have nothing to repaint.
void RepaintNow(QObject *object) {
  if (object)
    QMetaObject::invokeMethod(object, "repaint", Qt::DirectConnection);
}

} // namespace

void ProgramRoseDiagram::DrawRoseDiagram(forms::Canvas &target, QObject *angleLabel,
                                         clsErrorReport &errorReport,
                                         const std::vector<std::vector<double>> &roseValues) {
  const bool printer = dynamic_cast<forms::PrinterCanvas *>(&target) != nullptr;
  QObject *targetWidget = dynamic_cast<QObject *>(&target);
  auto caption = [angleLabel](const std::string &text) {
    if (angleLabel)
      angleLabel->setProperty("text", QString::fromStdString(text));
  };
  auto repaint = [&] {
    RepaintNow(targetWidget);
    RepaintNow(angleLabel);
  };
  modRoseDiagram::DrawRoseDiagram(target, printer, caption, errorReport, roseValues, repaint);
}

} // namespace model
