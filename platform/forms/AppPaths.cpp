/*
 * Finds the folders the program reads from and the one it writes to. The read side starts from the
 * override or the executable's folder; the write side takes the environment's choice or a per-user
 * location and makes it on demand. No result is cached, so each call looks at the environment and
 * the disk again. The only state kept is the override text, shared under the mutex.
 */
#include "platform/forms/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <mutex>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The returned copy is made before the lock is released, so a concurrent override change
    // cannot disturb it.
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
  // With neither folder present the result is still the path beside the executable, so callers can
  // get a path that does not exist.
  return QDir::cleanPath(beside);
}

namespace {

QString ChosenProgramFolder() {
  QString folder = qEnvironmentVariable("KOVA4_HOME");
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
      folder = QDir::home().filePath(QStringLiteral(".local/share/KOVA4"));
  }
  // A relative folder is resolved against the current directory: "work" under /tmp gives
  // /tmp/work.
  return QDir::cleanPath(QDir(folder).absolutePath());
}

QString InBrackets(int error) {
  return QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(")");
}

// Makes `folder` (mode 0700) when nothing is there; why it cannot be used, empty when it can.
QString MakeUsable(const QString &folder) {
  const QByteArray path = QFile::encodeName(folder);
  struct stat st {};
  if (::stat(path.constData(), &st) == 0) {
    if (!S_ISDIR(st.st_mode))
      return QStringLiteral("is not a folder");
  } else {
    std::error_code error;
    // Missing parents are made too, but only the last folder gets mode 0700; a folder already
    // there keeps its mode.
    std::filesystem::create_directories(path.toStdString(), error);
    if (error)
      return QStringLiteral("is missing and cannot be made") + InBrackets(error.value());
    ::chmod(path.constData(), 0700);
  }
  // AT_EACCESS tests the effective user, the one that file opens are checked against.
  if (::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK | X_OK, AT_EACCESS) != 0)
    return QStringLiteral("cannot be written") + InBrackets(errno);
  return {};
}

} // namespace

QString AppPaths::programFolder() {
  const QString folder = ChosenProgramFolder();
  (void)MakeUsable(folder); // a folder that cannot be used is refused at start
  return folder;
}

QString AppPaths::programFolderProblem() {
  return MakeUsable(ChosenProgramFolder());
}

QString AppPaths::inProgramFolder(const QString &name) {
  return QDir(programFolder()).filePath(name);
}

void AppPaths::setInstallFolderOverride(const QString &folder) {
  std::lock_guard lock(gMutex);
  gInstallOverride = folder;
}

} // namespace forms
