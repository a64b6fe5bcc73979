// The progress window of a retrieval that resolves duplicate groups: its Cancel button
// stops the retrieval, and the window goes away when the retrieval ends.
#include "main/core/Feedback.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/ui/data/frmSingleProgress.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

// Lead: singles at (2,2) and (3,3), groups of two at (1,1), (4,4) and (6,6).
datatest::Project GroupedProject() {
  auto p = datatest::BuildProject(datatest::WriteFile("groups.csv",
                                                      "Easting,Northing,Name,Value\n"
                                                      "1,1,Lead,10\n2,2,Lead,20\n4,4,Lead,40\n1,1,Lead,12\n"
                                                      "6,6,Lead,60\n3,3,Lead,30\n4,4,Lead,44\n6,6,Lead,66\n"),
                                  "groups");
  std::vector<bool> found;
  bool ok = false;
  modDuplicates::SearchForDuplicates(*p.db, p.mediaRecord, p.numberOfContaminants, p.roles, p.fieldNames,
                                     p.threeD, found, datatest::UnboundedQuery(), false, ok,
                                     kova::NoFeedback());
  return p;
}

struct CancelPress {
  bool windowSeen = false, buttonVisible = false;
};

// Presses Cancel on the progress window as soon as the retrieval lets events run.
void PressCancelWhenShown(CancelPress &press) {
  QTimer::singleShot(0, [&press] {
    for (QWidget *w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->windowTitle() != "Resolving Duplicates")
        continue;
      press.windowSeen = true;
      for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->text() == "Cancel") {
          press.buttonVisible = b->isVisible();
          b->click();
        }
    }
  });
}

bool ProgressWindowOpen() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Resolving Duplicates")
      return true;
  return false;
}

struct Outcome {
  SampleArrays s;
  long count = -1;
  bool canceled = false;
  CancelPress press;
  QStringList prompts;
};

Outcome RetrieveWithCancel(bool cancelAllowed, std::optional<int> confirmation) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  datatest::Project p = GroupedProject();
  const auto asked = responder.promptTexts().size(); // the duplicate warning of the set-up
  if (confirmation)
    responder.queueMessage(*confirmation);
  clsDuplicatesData dups;
  dups.setDuplicateReductionOption(0);
  dups.setValueOption(1);
  Outcome o;
  PressCancelWhenShown(o.press);
  frmSingleProgress window("Resolving Duplicates", "Lead", cancelAllowed);
  RetrieveContaminantData(*p.db, p.mediaRecord, dups, p.numberOfContaminants, 1, datatest::UnboundedQuery(),
                          o.s, o.count, p.roles, p.fieldNames, window, o.canceled);
  QApplication::processEvents(); // a press not taken during the retrieval happens now
  o.prompts = responder.promptTexts().mid(asked);
  return o;
}

TEST(RetrieveContaminantData, ConfirmedCancelStopsBeforeTheGroupsAndClosesTheWindow) {
  Outcome o = RetrieveWithCancel(true, forms::vbYes);
  EXPECT_TRUE(o.press.windowSeen);
  EXPECT_TRUE(o.press.buttonVisible);
  EXPECT_EQ(o.prompts, QStringList{"Are you sure you want to cancel?"});
  EXPECT_TRUE(o.canceled);
  EXPECT_FALSE(ProgressWindowOpen());
  // The singles are in place, the three group elements were never filled.
  ASSERT_EQ(o.count, 5);
  ASSERT_EQ(o.s.Eastings.size(), 6u);
  EXPECT_EQ(o.s.Eastings[1], 2.0);
  EXPECT_EQ(o.s.Eastings[2], 3.0);
  EXPECT_NE(o.s.RecordIds[1], 0);
  for (std::size_t k = 3; k <= 5; ++k) {
    EXPECT_EQ(o.s.Eastings[k], 0.0) << k;
    EXPECT_EQ(o.s.Values[k], 0.0) << k;
  }
}

TEST(RetrieveContaminantData, CancelNotConfirmedOrNotAllowedResolvesEveryGroup) {
  struct Case {
    const char *what;
    bool allowed;
    std::optional<int> confirmation;
  };
  const Case cases[] = {{"answered No", true, forms::vbNo}, {"not allowed", false, std::nullopt}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Outcome o = RetrieveWithCancel(c.allowed, c.confirmation);
    EXPECT_FALSE(o.canceled);
    // The window shows at once; without a cancel allowed it has no Cancel to press.
    EXPECT_TRUE(o.press.windowSeen);
    EXPECT_EQ(o.press.buttonVisible, c.allowed);
    EXPECT_EQ(o.prompts.size(), c.allowed ? 1u : 0u);
    EXPECT_FALSE(ProgressWindowOpen());
    ASSERT_EQ(o.count, 5);
    // Groups in the order of their numbers: (1,1), (4,4), (6,6), each the mean of its pair.
    EXPECT_EQ(std::vector<double>(o.s.Eastings.begin() + 3, o.s.Eastings.end()),
              (std::vector<double>{1.0, 4.0, 6.0}));
    EXPECT_EQ(std::vector<double>(o.s.Values.begin() + 3, o.s.Values.end()),
              (std::vector<double>{11.0, 42.0, 63.0}));
  }
}

} // namespace
