#include <gtest/gtest.h>

#include "platform/forms/AppPaths.h"
#include "tests/support/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>

using forms::AppPaths;

TEST(AppPaths, ProgramFolderFollowsKova4HomeAndIsCreatedPrivate) {
  const QString scratch = QString::fromStdString(kova::test::MakeScratchFolder("apppaths"));
  const QByteArray saved = qgetenv("KOVA4_HOME");
  const QString home = scratch + "/nested/home";
  qputenv("KOVA4_HOME", home.toUtf8());
  const QString folder = AppPaths::programFolder();
  EXPECT_EQ(folder, QDir::cleanPath(home));
  const QFileInfo info(folder);
  EXPECT_TRUE(info.isDir());
  EXPECT_EQ(info.permissions() &
                (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
  EXPECT_EQ(AppPaths::inProgramFolder("kvdfl.ini"), QDir::cleanPath(home) + "/kvdfl.ini");
  qputenv("KOVA4_HOME", saved);
  EXPECT_EQ(AppPaths::programFolder(), QDir::cleanPath(QString::fromUtf8(saved)));
}

TEST(AppPaths, InstallFolderIsTheExecutablesFolderUnlessOverridden) {
  EXPECT_EQ(QDir(AppPaths::installFolder()).canonicalPath(),
            QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath());
  const QString scratch = QString::fromStdString(kova::test::MakeScratchFolder("install"));
  QDir(scratch).mkpath("data");
  AppPaths::setInstallFolderOverride(scratch);
  EXPECT_EQ(AppPaths::installDataFolder(), QDir::cleanPath(scratch + "/data"));
  AppPaths::setInstallFolderOverride({});
}
