/*
 * Drives the threshold dialog on its own, with no session or database behind it. Show queues a
 * callback, then opens the dialog, which blocks until the callback closes it; the outcome comes
 * back through the threshold, supporting and cancelled arguments. The tests follow the link from
 * medium to contaminant list, the check on the typed threshold, and the two ways of leaving
 * without a change.
 */
#include "main/ui/model/frmChangeSoftModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/clsMediaData.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// Returns the items in display order, so one comparison catches missing, extra and misplaced
// entries.
QStringList Entries(const QComboBox *combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i)
    entries << combo->itemText(i);
  return entries;
}

// Three contaminants: 1 "Lead" and 2 "Zinc" in soil (medium 1), 3 "Benzene" in water (2),
// Zinc excluded; then the 11 pooled entries.
class HardDataSupportTest : public ::testing::Test {
protected:
  void SetUp() override {
    names = {"", "Lead", "Zinc", "Benzene"};
    for (int i = 1; i <= 11; ++i)
      names.push_back("Pooled " + std::to_string(i));
    included = {false, true, false, true};
    // Keeps the four flags above and includes the eleven pooled entries, 15 in all, matching
    // names.
    included.resize(names.size(), true);
    mediumContaminants.assign(12, {0});
    mediumContaminants[1] = {0, 1, 2};
    mediumContaminants[2] = {0, 3};
    // Five media are available, yet the dialog is expected to list just 1, 2 and 3 after "None
    // Yet"; 8 and 10 must be left out.
    for (long m : {1, 2, 3, 8, 10}) {
      media.setMediaIsAvailable(m, true);
      media.setFullMediaName(m, "Medium " + std::to_string(m));
    }
  }
  // Shows the dialog and runs `work` while it is up.
  void Show(double &threshold, long &supporting, bool &cancelled, const std::function<void()> &work) {
    // With the dialog as context object, the callback is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, work);
    dialog.ShowChangeSoftModelForm(threshold, media, names, mediumContaminants, included, supporting,
                                   cancelled);
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  std::vector<std::string> names;
  std::vector<bool> included;
  std::vector<std::vector<long>> mediumContaminants;
  clsMediaData media;
  frmChangeSoftModel dialog;
};

TEST_F(HardDataSupportTest, WithoutSupportNothingIsChosenAndOkGivesTheTypedThreshold) {
  double threshold = 2;
  long supporting = 0;
  bool cancelled = true;
  Show(threshold, supporting, cancelled, [&] {
    EXPECT_EQ(Entries(dialog.cmbMediaType), (QStringList{"None Yet", "Medium 1", "Medium 2", "Medium 3"}));
    EXPECT_EQ(dialog.cmbMediaType->currentText(), "None Yet");
    EXPECT_EQ(Entries(dialog.cmbChemicalName), QStringList{"Not Used"});
    EXPECT_FALSE(dialog.cmbChemicalName->isEnabled());
    EXPECT_EQ(dialog.txtThreshold->text(), "2");
    // An empty threshold must be refused with the window still open, so the same showing can go on
    // to accept 0.75.
    dialog.txtThreshold->clear();
    dialog.cmdOk_Click();
    EXPECT_TRUE(dialog.isVisible());
    dialog.txtThreshold->setText("0.75");
    dialog.cmdOk_Click();
  });
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(supporting, 0);
  EXPECT_EQ(threshold, 0.75);
  // One message in total: the refused OK gives it, the accepted one adds none.
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter a valid threshold value."});
}

TEST_F(HardDataSupportTest, TheSupportingContaminantIsShownAndAnotherMediumOffersItsIncludedOnes) {
  double threshold = 1;
  // Contaminant 3 appears in medium 2's list {0, 3}, which is how the dialog can preselect both
  // boxes from this one number.
  long supporting = 3;
  bool cancelled = true;
  Show(threshold, supporting, cancelled, [&] {
    EXPECT_EQ(dialog.cmbMediaType->currentText(), "Medium 2");
    EXPECT_EQ(dialog.cmbChemicalName->currentText(), "Benzene");
    // Index 0 is "None Yet", so index 1 is "Medium 1".
    dialog.cmbMediaType->setCurrentIndex(1);
    EXPECT_EQ(Entries(dialog.cmbChemicalName), QStringList{"Lead"}); // Zinc is excluded
    EXPECT_EQ(dialog.cmbChemicalName->currentText(), "Lead");
    dialog.cmdOk_Click();
  });
  EXPECT_FALSE(cancelled);
  // The result is the contaminant's number in names, not its position in the box, which is 0 here.
  EXPECT_EQ(supporting, 1);
}

TEST_F(HardDataSupportTest, AMediumWithoutIncludedContaminantsSupportsNothing) {
  // Benzene is the sole contaminant of medium 2, so excluding it leaves that medium with nothing
  // to offer.
  included[3] = false;
  double threshold = 1;
  // Starts at Lead so that the 0 expected at the end shows the old support was dropped.
  long supporting = 1;
  bool cancelled = true;
  Show(threshold, supporting, cancelled, [&] {
    dialog.cmbMediaType->setCurrentIndex(2);
    EXPECT_EQ(dialog.cmbChemicalName->count(), 0);
    EXPECT_FALSE(dialog.cmbChemicalName->isEnabled());
    dialog.cmdOk_Click();
  });
  EXPECT_EQ(supporting, 0);
}

TEST_F(HardDataSupportTest, CancelAndTheCloseBoxReturnTheInputsUnchanged) {
  // Pass 0 leaves by the button, pass 1 by closing the window.
  for (int way = 0; way < 2; ++way) {
    double threshold = 4;
    long supporting = 3;
    bool cancelled = false;
    Show(threshold, supporting, cancelled, [&] {
      // Both inputs are edited first, so getting 4 and 3 back shows that the edits were discarded.
      dialog.txtThreshold->setText("9");
      dialog.cmbMediaType->setCurrentIndex(1);
      if (way == 0)
        dialog.Command1_Click();
      else
        dialog.close();
    });
    EXPECT_TRUE(cancelled) << way;
    EXPECT_EQ(threshold, 4) << way;
    EXPECT_EQ(supporting, 3) << way;
  }
}

} // namespace
