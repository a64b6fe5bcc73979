#include <gtest/gtest.h>

#include <QByteArray>

#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "platform/dao/Database.h"
#include "tests/support/TestHome.h"

using namespace modKOVAINIFileOperations;
using Places = std::vector<std::string>;

TEST(PreviousWorkspaceNames, WrittenListIsReadBackMostRecentFirst) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(kova::test::MakeScratchFolder("recent")));
  std::shared_ptr<dao::Database> db;
  OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  EXPECT_EQ(ReadPreviousWorkspaceNames(db), Places{});

  struct Case {
    Places shown;
    std::string open;
    Places stored;
  };
  const Case cases[] = {
      {{}, "/p/A.kvd", {"/p/A.kvd"}},
      {{"/p/A.kvd", "/p/B.kvd", "/p/C.kvd", "/p/D.kvd"},
       "/p/E.kvd",
       {"/p/E.kvd", "/p/A.kvd", "/p/B.kvd", "/p/C.kvd"}},
      {{"/p/A.kvd", "/p/B.kvd"}, "/p/B.kvd", {"/p/B.kvd", "/p/A.kvd"}},
      {{"/p/A.kvd"}, "", {"/p/B.kvd", "/p/A.kvd"}}, // no open project: the table stays
  };
  for (const Case &c : cases) {
    modGlobalVariables::gsKOVAFileName = c.open;
    WritePreviousWorkspaceNames(db, c.shown);
    EXPECT_EQ(ReadPreviousWorkspaceNames(db), c.stored) << c.open;
  }
  EXPECT_EQ(ReadPreviousWorkspaceNames(nullptr), Places{});
  modGlobalVariables::gsKOVAFileName.clear();
  db->Close();
  qputenv("KOVA4_HOME", oldHome);
}
