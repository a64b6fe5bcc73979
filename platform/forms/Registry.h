#pragma once
// Registry values as the program reads them: keys opened under a root, values read as
// text (text values without a terminating zero, whole numbers as their digits), result
// codes 0 (found), 2 (no such key or value) and -1 (a bad handle). The values live in
// an INI file in the per-user configuration folder, each with its type.
#include <QString>

namespace forms {

enum RegistryRoot : int {
  HKEY_CLASSES_ROOT = 0,
  HKEY_CURRENT_USER = 1,
  HKEY_LOCAL_MACHINE = 2,
  HKEY_USERS = 3,
};

class Registry {
public:
  static constexpr long ERROR_SUCCESS = 0;
  static constexpr long ERROR_FILE_NOT_FOUND = 2;
  static constexpr long ERROR_BAD_HANDLE = -1;

  // Opens an existing key ("SOFTWARE\\Maker\\Program"); the handle is set on success.
  static long OpenKey(int root, const QString &subKey, long &handle);
  // Reads a value of an open key as text ("" names the key's default value).
  static long QueryValue(long handle, const QString &valueName, QString &value);
  static long CloseKey(long handle);

  // Writing (for set-up and tests): creates the key as needed.
  static void SetString(int root, const QString &subKey, const QString &valueName, const QString &value);
  static void SetDword(int root, const QString &subKey, const QString &valueName, quint32 value);
  static void DeleteKey(int root, const QString &subKey);

  // The INI file; tests may point it elsewhere (an empty text restores the default).
  static QString FileName();
  static void SetFileName(const QString &path);
};

} // namespace forms
