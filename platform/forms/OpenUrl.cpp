/*
 * Turns a text into a URL and hands it to a replaceable opener or, when none is set, to the
 * desktop. OpenWebAddress filters the address first, and OpenDocument first asks whether the
 * desktop has a program for the file. The opener is shared state: the mutex is held only to copy,
 * test or set it, never while it runs.
 */
#include "platform/forms/OpenUrl.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>

namespace forms {

namespace {
QMutex gMutex;
std::function<bool(const QUrl &)> gOpener;
} // namespace

QUrl UrlFor(const QString &addressOrPath) {
  const QString text = addressOrPath.trimmed();
  if (text.isEmpty())
    return {};
  // Absolute paths skip the guessing of fromUserInput, so a # or ? in a file name stays part of
  // the path.
  if (QDir::isAbsolutePath(text))
    return QUrl::fromLocalFile(QDir::cleanPath(text));
  return QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile);
}

bool OpenUrl(const QString &addressOrPath) {
  const QUrl url = UrlFor(addressOrPath);
  if (!url.isValid() || url.isEmpty())
    return false;
  // The copy is called after the lock is released, so an opener may itself call OpenUrl or
  // SetUrlOpener without a deadlock.
  std::function<bool(const QUrl &)> opener;
  {
    QMutexLocker lock(&gMutex);
    opener = gOpener;
  }
  return opener ? opener(url) : QDesktopServices::openUrl(url);
}

bool IsWebAddress(const QString &address) {
  // Strict parsing adds no scheme, so a bare host name is refused here although UrlFor might
  // accept it.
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

bool DesktopNamesNoProgramFor(const QString &path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // The freedesktop query xdg-open itself starts from: the default application of the file's type.
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty())
    return false;
  const QString type = QMimeDatabase().mimeTypeForFile(path).name();
  QProcess process;
  process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
  constexpr int kAnswerMs = 5000;
  // The caller is blocked for up to five seconds. A query that fails to start or to finish gives
  // false, meaning unknown, and OpenDocument then still tries to open the file.
  if (!process.waitForFinished(kAnswerMs)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  // Empty output counts as "no program" only after a normal exit with code 0; a failed query
  // proves nothing.
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
         process.readAllStandardOutput().trimmed().isEmpty();
#else
  Q_UNUSED(path);
  return false;
#endif
}

bool OpenDocument(const QString &path) {
  bool replaced = false;
  {
    // This lock must end before OpenUrl, which takes the same mutex.
    QMutexLocker lock(&gMutex);
    replaced = static_cast<bool>(gOpener);
  }
  if (replaced)
    return OpenUrl(path);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (DesktopNamesNoProgramFor(path))
    return false;
  // The freedesktop launcher, as the desktop services use it, for the document's program.
  if (const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
      !launcher.isEmpty())
    return QProcess::startDetached(launcher, {QFileInfo(path).absoluteFilePath()});
#endif
  return OpenUrl(path);
}

void SetUrlOpener(std::function<bool(const QUrl &)> opener) {
  QMutexLocker lock(&gMutex);
  gOpener = std::move(opener);
}

} // namespace forms
