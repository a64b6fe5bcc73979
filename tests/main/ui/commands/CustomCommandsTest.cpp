// A custom analysis set up from the Setup menu in a project with a stored result: the match
// window lists the project's contaminants but not the stored result, which the analysis
// registers under its own number; the screen and the index table are the same after a save
// and a reopen.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "tests/main/ui/AnalysisSetUpTestSupport.h"

namespace {

using setuptest::Grid;

class CustomSetUpFromTheMenuTest : public setuptest::AnalysisSetUpTest {
protected:
  Grid IndexRows() {
    return projecttest::Rows(*kova::CurrentSession().ProjectDatabase(),
                             "SELECT * FROM [Screening Values Indexes] ORDER BY TableIndexer");
  }
};

TEST_F(CustomSetUpFromTheMenuTest, AStoredResultIsNoContaminantToMatchAndIsRegisteredAsItsOwn) {
  StoreInTheResultsGallery("POOL1");
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
  AnswerTheCustomSetUp(WriteFile("Screening Values.csv", setuptest::kCustomValues));
  responder.clear();
  frame.RunCommand("mnuCustomAnalysis");
  ASSERT_EQ(kova::CurrentSession().Records().analysisTypes->Name(kova::analyses::kFirstCustom),
            "Screening Values")
      << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(offeredForMatching, (std::vector<std::string>{"Partial Match: Arsenic", "Partial Match: Lead"}));
  const Grid rows = IndexRows();
  EXPECT_EQ(rows, (Grid{{"1", "True", "Arsenic", "7440-38-2", "1"},
                        {"2", "True", "Lead", "7439-92-1", "2"},
                        {"3", "True", "POOL1", "", "3"}}));
  const Grid shown = ShownCustomScreen("Screening Values", "Arsenic");
  ASSERT_EQ(shown.size(), 2u) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(shown[1][0], "Arsenic");
  for (int again = 1; again <= 2; ++again) {
    SCOPED_TRACE("opened again " + std::to_string(again));
    SaveCloseAndReopen(path);
    EXPECT_EQ(IndexRows(), rows);
    EXPECT_EQ(ShownCustomScreen("Screening Values", "Arsenic"), shown);
  }
}

} // namespace
