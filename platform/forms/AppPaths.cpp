#include "platform/forms/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <mutex>

namespace forms {

namespace {
std::mutex gMutex;
QString gInstallOverride;

QString executableFolder() {
  if (QCoreApplication::instance() != nullptr)
    return QCoreApplication::applicationDirPath();
  // Without an application object, /proc/self/exe names the executable.
  const QFileInfo exe(QStringLiteral("/proc/self/exe"));
  return QFileInfo(exe.symLinkTarget()).absolutePath();
}
} // namespace

QString AppPaths::installFolder() {
  {
    std::lock_guard lock(gMutex);
    if (!gInstallOverride.isEmpty())
      return gInstallOverride;
  }
  return executableFolder();
}

QString AppPaths::installDataFolder() {
  const QDir install(installFolder());
  const QString beside = install.filePath(QStringLiteral("data"));
  if (QFileInfo(beside).isDir())
    return QDir::cleanPath(beside);
  const QString above = install.filePath(QStringLiteral("../data"));
  if (QFileInfo(above).isDir())
    return QDir::cleanPath(above);
  return QDir::cleanPath(beside);
}

QString AppPaths::programFolder() {
  QString folder = qEnvironmentVariable("KOVA4_HOME");
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
      folder = QDir::home().filePath(QStringLiteral(".local/share/KOVA4"));
  }
  folder = QDir::cleanPath(QDir(folder).absolutePath());
  if (!QFileInfo(folder).isDir()) {
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  return folder;
}

QString AppPaths::inProgramFolder(const QString &name) {
  return QDir(programFolder()).filePath(name);
}

void AppPaths::setInstallFolderOverride(const QString &folder) {
  std::lock_guard lock(gMutex);
  gInstallOverride = folder;
}

} // namespace forms
