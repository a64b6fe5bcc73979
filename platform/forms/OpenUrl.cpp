#include "platform/forms/OpenUrl.h"

#include <QDesktopServices>
#include <QDir>
#include <QMutex>

namespace forms {

namespace {
QMutex gMutex;
std::function<bool(const QUrl &)> gOpener;
} // namespace

QUrl UrlFor(const QString &addressOrPath) {
  const QString text = addressOrPath.trimmed();
  if (text.isEmpty())
    return {};
  if (QDir::isAbsolutePath(text))
    return QUrl::fromLocalFile(QDir::cleanPath(text));
  return QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile);
}

bool OpenUrl(const QString &addressOrPath) {
  const QUrl url = UrlFor(addressOrPath);
  if (!url.isValid() || url.isEmpty())
    return false;
  std::function<bool(const QUrl &)> opener;
  {
    QMutexLocker lock(&gMutex);
    opener = gOpener;
  }
  return opener ? opener(url) : QDesktopServices::openUrl(url);
}

bool IsWebAddress(const QString &address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

bool OpenWebAddress(const QString &address) {
  if (!IsWebAddress(address))
    return false;
  return OpenUrl(QUrl(address.trimmed(), QUrl::StrictMode).toString());
}

void SetUrlOpener(std::function<bool(const QUrl &)> opener) {
  QMutexLocker lock(&gMutex);
  gOpener = std::move(opener);
}

} // namespace forms
