#pragma once
// The program's folders. The install folder (the executable's folder and its data/)
// holds what the program ships and is never written. The "program folder" is where the
// program writes its working copies, settings database, work files and logs: a per-user
// folder, or the folder named by the environment variable KOVA4_HOME.
#include <QString>
#include <string>

namespace forms {

class AppPaths {
public:
  // Folder of the running executable.
  static QString installFolder();
  // The shipped data folder: <install>/data, or <install>/../data when the executable
  // runs from a build tree's bin/ folder.
  static QString installDataFolder();
  // The writable per-user program folder (KOVA4_HOME when set), created with mode 0700
  // on first use. Read again on every call so tests can point it elsewhere.
  static QString programFolder();
  static std::string programFolderU8() { return programFolder().toStdString(); }
  // Why the program folder cannot be used, made first when it is missing as programFolder()
  // makes it: it is no folder, it cannot be made, or it cannot be written (the system's words
  // in brackets). Empty when it can be used.
  static QString programFolderProblem();
  // A path below the program folder ("name" may hold sub-folders written with '/').
  static QString inProgramFolder(const QString &name);

  // Tests and tools may place the install folder elsewhere; an empty text restores the
  // executable's folder.
  static void setInstallFolderOverride(const QString &folder);
};

} // namespace forms
