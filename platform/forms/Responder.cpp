/*
 * Keeps one process-wide pointer to the installed responder; while it is null, questions go to a
 * Qt responder built on first use.
 */
#include "platform/forms/Responder.h"

#include "platform/forms/QtResponder.h"

#include <atomic>

namespace forms {

namespace {
std::atomic<Responder *> gInstalled{nullptr};
}

Responder &CurrentResponder() {
  static QtResponder qtResponder;
  Responder *installed = gInstalled.load();
  return installed != nullptr ? *installed : qtResponder;
}

QString NormalisedExtension(const QString &extension) {
  QString ext = extension.trimmed();
  // Strips stars and dots in any mix, so "*.jpg" becomes "jpg".
  while (ext.startsWith(QLatin1Char('*')) || ext.startsWith(QLatin1Char('.')))
    ext.remove(0, 1);
  return ext;
}

Responder *InstallResponder(Responder *responder) {
  return gInstalled.exchange(responder);
}

} // namespace forms
