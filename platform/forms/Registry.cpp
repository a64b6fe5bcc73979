/*
 * Emulates registry keys on top of an INI file, with each key a group path and each value a
 * prefixed text. OpenKey hands out a number that stands for a group, QueryValue reads through it
 * and CloseKey forgets it, while the writing functions address keys by root and path. Each
 * operation on the file opens its own QSettings under the shared mutex, and changes are written
 * out at the latest when that object is destroyed.
 */
#include "platform/forms/Registry.h"

#include <QDir>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <map>

namespace forms {

namespace {
// Guards the three variables below as well as the file access.
QMutex gMutex;
QString gFileOverride;
std::map<long, QString> gOpenKeys; // handle -> INI group
// Counts up without reuse, so a closed handle does not come to mean another key.
long gNextHandle = 0x1000;

QString rootName(int root) {
  switch (root) {
  case HKEY_CLASSES_ROOT:
    return QStringLiteral("HKEY_CLASSES_ROOT");
  case HKEY_CURRENT_USER:
    return QStringLiteral("HKEY_CURRENT_USER");
  case HKEY_LOCAL_MACHINE:
    return QStringLiteral("HKEY_LOCAL_MACHINE");
  default:
    return QStringLiteral("HKEY_USERS");
  }
}

// Keys compare without case, as the registry's do.
QString groupOf(int root, const QString &subKey) {
  // Root 2 with "SOFTWARE\\Maker\\Program" gives "HKEY_LOCAL_MACHINE/software/maker/program".
  // Doubled, leading and trailing separators vanish, and an empty path gives the root alone.
  QString key = subKey;
  key.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QStringList parts;
  for (const QString &p : key.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    parts << p.toLower();
  return rootName(root) + (parts.isEmpty() ? QString() : QLatin1Char('/') + parts.join(QLatin1Char('/')));
}

// The default value needs a name of its own, since an INI entry cannot have an empty one.
QString valueKey(const QString &name) {
  return name.isEmpty() ? QStringLiteral("@default") : name.toLower();
}

// The caller must hold gMutex. Calling Registry::FileName() from a locked function instead would
// deadlock, as the mutex is not recursive.
QString fileNameLocked() {
  if (!gFileOverride.isEmpty())
    return gFileOverride;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (folder.isEmpty())
    folder = QDir::home().filePath(QStringLiteral(".config/KOVA4"));
  return QDir(folder).filePath(QStringLiteral("registry.ini"));
}
} // namespace

QString Registry::FileName() {
  QMutexLocker lock(&gMutex);
  return fileNameLocked();
}

void Registry::SetFileName(const QString &path) {
  QMutexLocker lock(&gMutex);
  gFileOverride = path;
}

long Registry::OpenKey(int root, const QString &subKey, long &handle) {
  QMutexLocker lock(&gMutex);
  QSettings ini(fileNameLocked(), QSettings::IniFormat);
  const QString group = groupOf(root, subKey);
  // A key exists when it holds a value or has sub-keys.
  const QStringList all = ini.allKeys();
  // The added '/' stops "maker" from matching a key under "maker2".
  const bool exists =
      std::any_of(all.begin(), all.end(), [&](const QString &k) { return k.startsWith(group + '/'); });
  if (!exists)
    return ERROR_FILE_NOT_FOUND;
  // Reached only for an existing key; on failure the caller's handle is left unchanged. Opening a
  // key twice gives two handles that are closed separately.
  handle = gNextHandle++;
  gOpenKeys[handle] = group;
  return ERROR_SUCCESS;
}

long Registry::QueryValue(long handle, const QString &valueName, QString &value) {
  QMutexLocker lock(&gMutex);
  auto it = gOpenKeys.find(handle);
  if (it == gOpenKeys.end())
    return ERROR_BAD_HANDLE;
  QSettings ini(fileNameLocked(), QSettings::IniFormat);
  // The handle holds only the group name, so the value is read afresh each time; once DeleteKey
  // has removed the key, an open handle gives ERROR_FILE_NOT_FOUND.
  const QVariant stored = ini.value(it->second + QLatin1Char('/') + valueKey(valueName));
  if (!stored.isValid())
    return ERROR_FILE_NOT_FOUND;
  // Stored as "sz:<text>" or "dword:<digits>".
  const QString text = stored.toString();
  const int colon = text.indexOf(QLatin1Char(':'));
  // Only the first colon ends the type, so "sz:C:\\data" gives "C:\\data". Text without a colon is
  // returned whole.
  value = colon >= 0 ? text.mid(colon + 1) : text;
  return ERROR_SUCCESS;
}

long Registry::CloseKey(long handle) {
  QMutexLocker lock(&gMutex);
  return gOpenKeys.erase(handle) == 1 ? ERROR_SUCCESS : ERROR_BAD_HANDLE;
}

void Registry::SetString(int root, const QString &subKey, const QString &valueName, const QString &value) {
  QMutexLocker lock(&gMutex);
  QSettings ini(fileNameLocked(), QSettings::IniFormat);
  ini.setValue(groupOf(root, subKey) + QLatin1Char('/') + valueKey(valueName), QStringLiteral("sz:") + value);
}

void Registry::SetDword(int root, const QString &subKey, const QString &valueName, quint32 value) {
  QMutexLocker lock(&gMutex);
  QSettings ini(fileNameLocked(), QSettings::IniFormat);
  ini.setValue(groupOf(root, subKey) + QLatin1Char('/') + valueKey(valueName),
               QStringLiteral("dword:") + QString::number(value));
}

void Registry::DeleteKey(int root, const QString &subKey) {
  QMutexLocker lock(&gMutex);
  QSettings ini(fileNameLocked(), QSettings::IniFormat);
  // Removing a group also removes its values and all sub-keys; a missing key is no error.
  ini.remove(groupOf(root, subKey));
}

} // namespace forms
