#include "main/ui/frmSetBackGroundData.h"

#include <QTimer>
#include <gtest/gtest.h>

#include "platform/forms/FormsComboBox.h"

namespace {

// Contaminants 1..4; 3 and 4 are background sets (medium 11, positions 1 and 2), and
// a third position beyond the given count that must not be listed.
struct Fixture {
  std::vector<std::string> names{"", "Lead", "Zinc", "BG Lead", "BG Zinc", "BG Extra"};
  std::vector<std::vector<long>> ofMedium = [] {
    std::vector<std::vector<long>> table(12, std::vector<long>{0});
    table[1] = {0, 1, 2};
    table[11] = {0, 3, 4, 5};
    return table;
  }();
};

TEST(SetBackGroundDataTest, ListsOnlyIncludedSetsThenNone) {
  Fixture f;
  frmSetBackGroundData dialog;
  std::vector<long> lines;
  dialog.PopulateBackgroundListBox(f.names, 2, f.ofMedium, {false, true, true, false, true, true}, lines);
  ASSERT_EQ(dialog.cmbBackGroundData->ListCount(), 2);
  EXPECT_EQ(dialog.cmbBackGroundData->List(0), "BG Zinc");
  EXPECT_EQ(dialog.cmbBackGroundData->List(1), "(none)");
  EXPECT_EQ(lines, (std::vector<long>{4, 0}));
  EXPECT_EQ(dialog.cmbBackGroundData->ListIndex(), 0);
}

TEST(SetBackGroundDataTest, OkReturnsChosenLinesContaminantAndCancelKeepsMatch) {
  Fixture f;
  const std::vector<bool> included{false, true, true, true, true, true};
  frmSetBackGroundData dialog;
  long match = 0;
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(dialog.cmbBackGroundData->ListCount(), 3);
    dialog.cmbBackGroundData->SetListIndex(1);
    dialog.cmdOK_Click();
  });
  dialog.ShowTheForm(f.names, f.ofMedium, included, 2, match);
  EXPECT_EQ(match, 4);

  for (bool useCloseBox : {false, true}) {
    QTimer::singleShot(0, &dialog, [&] {
      dialog.cmbBackGroundData->SetListIndex(0);
      if (useCloseBox)
        dialog.close();
      else
        dialog.cmdCancel_Click();
    });
    dialog.ShowTheForm(f.names, f.ofMedium, included, 2, match);
    EXPECT_EQ(match, 4);
  }
  dialog.UnloadTheForm();
}

TEST(SetBackGroundDataTest, WithoutIncludedSetOnlyNoneIsOfferedAndOkGivesZero) {
  Fixture f;
  frmSetBackGroundData dialog;
  long match = 3;
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(dialog.cmbBackGroundData->ListCount(), 1);
    EXPECT_EQ(dialog.cmbBackGroundData->List(0), "(none)");
    dialog.cmdOK_Click();
  });
  dialog.ShowTheForm(f.names, f.ofMedium, {false, true, true, false, false, false}, 2, match);
  EXPECT_EQ(match, 0);
}

// The dialog opens on the background data set in force, and without one on the set named as
// the current contaminant, else on "(none)": a mere OK keeps what is in force.
TEST(SetBackGroundDataTest, OpensOnTheMatchInForceOrTheSetOfTheSameName) {
  // Background sets 3 "Lead", 4 "zinc" and 5 (not included, so not listed).
  const std::vector<std::string> names{"", "Lead", "Zinc", "Lead", "zinc", "BG Extra", "Copper"};
  std::vector<std::vector<long>> ofMedium(12, std::vector<long>{0});
  ofMedium[1] = {0, 1, 2, 6};
  ofMedium[11] = {0, 3, 4, 5};
  const std::vector<bool> included{false, true, true, true, true, false, true};
  struct Case {
    long match, current;
    const char *shown;
    long afterOk;
  } cases[] = {
      {4, 1, "zinc", 4},   // the set in force, though another is named as the contaminant
      {3, 2, "Lead", 3},   // the set in force
      {0, 2, "zinc", 4},   // none in force: the set of the contaminant's name (case aside)
      {0, 6, "(none)", 0}, // none in force and none of that name
      {5, 2, "zinc", 4},   // the set in force is not listed
      {0, 0, "(none)", 0}, // no current contaminant
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.match) + " " + std::to_string(c.current));
    frmSetBackGroundData dialog;
    long match = c.match;
    QString shown;
    QTimer::singleShot(0, &dialog, [&] {
      shown = dialog.cmbBackGroundData->Text();
      dialog.cmdOK_Click();
    });
    dialog.ShowTheForm(names, ofMedium, included, 3, match, c.current);
    dialog.UnloadTheForm();
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(match, c.afterOk);
  }
}

} // namespace
