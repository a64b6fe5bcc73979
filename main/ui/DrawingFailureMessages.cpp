/*
 * Shows the collected failure texts one after another in their stored order; without failures no
 * box appears.
 */
#include "main/ui/DrawingFailureMessages.h"

#include "main/plot/DrawingFailures.h"
#include "platform/forms/MsgBox.h"

namespace uiplot {

void TellDrawingFailures(const plot::DrawingFailures &failures) {
  for (const std::string &text : failures.Texts())
    forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

} // namespace uiplot
