/*
 * Checks how the program folder follows the KOVA4_HOME environment variable, which reasons are
 * given when that folder cannot be used, and how the install folder can be overridden. The
 * variable and the override belong to the whole process, so the tests that change them put them
 * back before they end. The variable is read afresh at each lookup, which is why setting it
 * between two calls is enough to move the folder.
 */
#include <gtest/gtest.h>

#include "platform/forms/AppPaths.h"
#include "tests/support/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using forms::AppPaths;

TEST(AppPaths, ProgramFolderFollowsKova4HomeAndIsCreatedPrivate) {
  const QString scratch = QString::fromStdString(kova::test::MakeScratchFolder("apppaths"));
  const QByteArray saved = qgetenv("KOVA4_HOME");
  const QString home = scratch + "/nested/home";
  qputenv("KOVA4_HOME", home.toUtf8());
  // Nothing here makes "nested" or "home", so the call itself has to create both levels.
  const QString folder = AppPaths::programFolder();
  EXPECT_EQ(folder, QDir::cleanPath(home));
  const QFileInfo info(folder);
  EXPECT_TRUE(info.isDir());
  // The owner's bits and the execute bits are masked out: a mode of 0700 or 0711 passes, while
  // 0750 fails on ReadGroup.
  EXPECT_EQ(info.permissions() &
                (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
  EXPECT_EQ(AppPaths::inProgramFolder("kvdfl.ini"), QDir::cleanPath(home) + "/kvdfl.ini");
  qputenv("KOVA4_HOME", saved);
  EXPECT_EQ(AppPaths::programFolder(), QDir::cleanPath(QString::fromUtf8(saved)));
}

TEST(AppPaths, InstallFolderIsTheExecutablesFolderUnlessOverridden) {
  // QDir::canonicalPath gives the folder itself and QFileInfo::canonicalPath the folder holding
  // the file, so both sides name a folder with symbolic links resolved.
  EXPECT_EQ(QDir(AppPaths::installFolder()).canonicalPath(),
            QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath());
  const QString scratch = QString::fromStdString(kova::test::MakeScratchFolder("install"));
  QDir(scratch).mkpath("data");
  AppPaths::setInstallFolderOverride(scratch);
  EXPECT_EQ(AppPaths::installDataFolder(), QDir::cleanPath(scratch + "/data"));
  // The override is static and would reach later tests if the scratch path stayed in it.
  AppPaths::setInstallFolderOverride({});
}

// A program folder that cannot be used says why: a file in its place, a folder that cannot be
// made (its parent a file, or a parent this user may not write), a folder this user may not
// write. A missing folder that can be made is made, and says nothing.
TEST(AppPaths, AProgramFolderThatCannotBeUsedSaysWhy) {
  const std::string scratch = kova::test::MakeScratchFolder("apppaths-unusable");
  const QByteArray saved = qgetenv("KOVA4_HOME");
  std::ofstream(scratch + "/a-file") << "not a folder";
  ::mkdir((scratch + "/not-writable").c_str(), 0500);
  // One value for KOVA4_HOME with the exact message expected for it; an empty message means that
  // the folder can be used.
  struct Case {
    std::string folder;
    const char *problem;
    bool needsPermissions; // as the superuser, permissions stop nothing
  };
  const Case cases[] = {
      {scratch + "/a-file", "is not a folder", false},
      {scratch + "/a-file/home", "is missing and cannot be made (Not a directory)", false},
      {scratch + "/not-writable/home", "is missing and cannot be made (Permission denied)", true},
      {scratch + "/not-writable", "cannot be written (Permission denied)", true},
      {scratch + "/made/home", "", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.folder);
    if (c.needsPermissions && ::geteuid() == 0)
      continue;
    qputenv("KOVA4_HOME", QByteArray::fromStdString(c.folder));
    EXPECT_EQ(AppPaths::programFolderProblem().toStdString(), c.problem);
    // The configured path comes back even when it is unusable, so a caller learns of trouble from
    // programFolderProblem and not from an empty path.
    EXPECT_EQ(AppPaths::programFolder(), QString::fromStdString(c.folder));
  }
  EXPECT_TRUE(QFileInfo(QString::fromStdString(scratch + "/made/home")).isDir());
  // The file standing in the way must survive the attempts to make a folder there.
  EXPECT_TRUE(QFileInfo(QString::fromStdString(scratch + "/a-file")).isFile());
  qputenv("KOVA4_HOME", saved);
}
