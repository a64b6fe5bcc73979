/*
 * Runs pending Qt events, and so their handlers, before returning to the caller.
 */
#include "platform/forms/DoEvents.h"

#include <QCoreApplication>

namespace forms {

void DoEvents() {
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace forms
