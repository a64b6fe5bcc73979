// Whether a working copy holds what its project file holds, as the start asks of a leftover: a
// copy whose bytes differ with every row the same holds nothing, however its rows are stored,
// and any difference of a row is work.
#include "main/project/modGlobalizedRoutines.h"

#include "platform/dao/DBEngine.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const char *const kSamples = "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                             "Lead,7439-92-1,20,5,0,7,1,SO,1/6/2020\n"
                             "Zinc,,30,5,0,2,0,GW,3/2/2020\n";

class UnsavedWorkTest : public projecttest::ProjectTest {};

TEST_F(UnsavedWorkTest, ACopyHoldsWhatItsFileHoldsOnlyWhenEveryRowIsTheSame) {
  struct Case {
    const char *what;
    std::vector<std::string> changes; // of the copy, through the database layer
    bool same;
  };
  const Case cases[] = {
      {"nothing written", {}, true},
      {"a setting written again as it was", {"UPDATE [Miscellaneous] SET [Value] = [Value]"}, true},
      {"the samples stored again in the reverse order",
       {"SELECT * INTO [Turned] FROM [Original Data]", "DELETE FROM [Original Data]",
        "INSERT INTO [Original Data] SELECT * FROM [Turned] ORDER BY [TableIndexer] DESC",
        "DROP TABLE [Turned]"},
       true},
      {"a setting changed", {"UPDATE [Miscellaneous] SET [Value] = '77' WHERE [TableIndexer] = 1"}, false},
      {"a sample moved",
       {"UPDATE [Original Data] SET [Easting] = [Easting] + 1 WHERE [TableIndexer] = 3"},
       false},
      {"a sample gone", {"DELETE FROM [Original Data] WHERE [TableIndexer] = 4"}, false},
      {"the values of two samples swapped",
       {"UPDATE [Original Data] SET [Value] = '2' WHERE [TableIndexer] = 3",
        "UPDATE [Original Data] SET [Value] = '7' WHERE [TableIndexer] = 4"},
       false},
  };
  const std::string project = MakeClosedProjectWithData("compared.kvd", kSamples);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string copy = dir + "/copy.kvd";
    std::filesystem::remove(copy);
    std::filesystem::copy_file(project, copy);
    {
      auto db = dao::DBEngine().Workspaces(0).OpenDatabase(copy);
      for (const std::string &sql : c.changes)
        db->Execute(sql);
      db->Close();
    }
    EXPECT_EQ(modGlobalizedRoutines::SameProjectContent(copy, project), c.same);
    EXPECT_EQ(modGlobalizedRoutines::SameProjectContent(project, copy), c.same);
  }
}

} // namespace
