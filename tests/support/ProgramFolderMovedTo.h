#pragma once
// The program folder (KOVA4_HOME), and the working copies and new projects made in it, moved to
// another folder while the object lives: a test puts them on a disk of its own.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <filesystem>
#include <string>

namespace kova::test {

class ProgramFolderMovedTo {
public:
  explicit ProgramFolderMovedTo(const std::string &folder) : mBefore(qEnvironmentVariable("KOVA4_HOME")) {
    std::filesystem::create_directories(folder);
    qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  }
  ~ProgramFolderMovedTo() { qputenv("KOVA4_HOME", mBefore.toUtf8()); }
  ProgramFolderMovedTo(const ProgramFolderMovedTo &) = delete;
  ProgramFolderMovedTo &operator=(const ProgramFolderMovedTo &) = delete;

private:
  QString mBefore;
};

} // namespace kova::test
