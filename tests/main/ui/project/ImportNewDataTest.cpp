#include "main/ui/project/ImportNewData.h"

#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobalVariables;
using projecttest::Rows;

class ImportNewDataTest : public projecttest::ProjectTest {
protected:
  void TearDown() override {
    modDatabaseOperations::RestoreImportWindows();
    ProjectTest::TearDown();
  }
  // The import window and the column roles answered with the sample file, as the analyst
  // would choose them.
  void ChooseSampleFile() {
    auto &windows = modDatabaseOperations::CurrentImportWindows();
    windows.ImportDataForm = [](std::string &file, std::string &table, long &type, long &columns,
                                std::vector<std::string> &names, bool &ok) {
      file = datatest::FixturePath("data/samples.csv");
      table.clear();
      modDatabaseOperations::DetermineImportFileType(file, type, ok);
      modDatabaseOperations::ReadImportColumnNames(file, type, "", columns, names, ok);
    };
    windows.ColumnDefinitionsForm2 = [](std::vector<long> &roles, long, const std::vector<std::string> &names,
                                        bool &ok) {
      roles = datatest::RolesByHeader(names);
      roles[modDatabaseOperations::kRoleTime] = 9; // the header says Date
      ok = true;
    };
  }
};

TEST_F(ImportNewDataTest, TheFirstImportIntoASiteWithoutDataSurvivesSaveAndReopen) {
  const std::string path = dir + "/first-import.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(gdbKOVAFile);
  ASSERT_FALSE(gbKOVAFileHasHardData);
  ChooseSampleFile();

  modGlobalizedRoutines::ImportNewData();
  ASSERT_TRUE(gdbKOVAFile) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(gbKOVAFileHasHardData);
  EXPECT_EQ(glNumberOfContaminants, 3); // Lead and Arsenic in soil, Lead in groundwater

  ASSERT_TRUE(modGlobalizedRoutines::SaveTheWorkspace());
  modMiscellaneousCode::ResetSession();
  ASSERT_FALSE(gdbKOVAFile);
  gsKOVAFileName = path;
  modGlobalizedRoutines::OpenTheWorkspace();
  ASSERT_TRUE(gdbKOVAFile) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(gbKOVAFileHasHardData);
  EXPECT_EQ(glNumberOfContaminants, 3);
  EXPECT_EQ(gasContaminantNames.at(1), "Lead");
  EXPECT_EQ(gasContaminantNames.at(2), "Arsenic");
  EXPECT_TRUE(gclsMediaData->MediaIsAvailable(gclsMediaData->MediaId()));
  EXPECT_EQ(Rows(*gdbKOVAFile, "SELECT Count(*) FROM [Selected Data]"),
            (std::vector<std::vector<std::string>>{{"6"}}));
  EXPECT_EQ(Rows(*gdbKOVAFile, "SELECT Count(*) FROM [Background Matches]"),
            (std::vector<std::vector<std::string>>{{"3"}}));
}

} // namespace
