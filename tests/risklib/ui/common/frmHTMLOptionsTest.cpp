/*
 * Checks the dialog in which the analyst picks one of several named reports. A caller sets the
 * names and the preselected id, shows the dialog, then reads whether it was cancelled and which id
 * was chosen, and finally unloads it. The tests drive its list and buttons directly.
 */
#include "risklib/ui/common/frmHTMLOptions.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// Names are numbered from 1 while the list counts from 0, so report 3 stands at index 2.
void SetThreeNames(frmHTMLOptions &picker) {
  picker.setReportNames(1, "Site A.htm");
  picker.setReportNames(2, "Site B.htm");
  picker.setReportNames(3, "Site C.htm");
}

TEST(ReportPicker, AnIdBeyondTheNamesPreselectsTheFirst) {
  frmHTMLOptions picker;
  EXPECT_EQ(picker.windowTitle(), "Report Names");
  EXPECT_EQ(picker.RiskHelpContextID(), 1033);
  EXPECT_EQ(forms::HelpViewer::HelpContextID(picker.cmdOK), 1033);
  SetThreeNames(picker);
  // Only ids 1 to 3 have a name, so 5 falls back to 1.
  picker.setReportId(5);
  ASSERT_TRUE(picker.FillTheList());
  EXPECT_EQ(picker.ReportId(), 1);
  EXPECT_EQ(picker.cmbHTMLReports->count(), 3);
  EXPECT_EQ(picker.cmbHTMLReports->currentText(), "Site A.htm");
  picker.setReportId(0);
  picker.FillTheList();
  EXPECT_EQ(picker.cmbHTMLReports->currentIndex(), -1) << "report 0 selects nothing";
}

TEST(ReportPicker, OkGivesTheChosenReportCancelSaysSo) {
  struct Case {
    QPushButton *frmHTMLOptions::*button;
    int chosenIndex;
    bool canceled;
    long reportId;
  } cases[] = {{&frmHTMLOptions::cmdOK, 2, false, 3}, {&frmHTMLOptions::cmdCancel, 2, true, 2}};
  for (const Case &c : cases) {
    frmHTMLOptions picker;
    SetThreeNames(picker);
    picker.setReportId(2);
    // The call that shows the picker returns only after it is answered, so the click is scheduled
    // first and runs once events are processed.
    QTimer::singleShot(0, &picker, [&] {
      picker.cmbHTMLReports->setCurrentIndex(c.chosenIndex);
      (picker.*c.button)->click();
    });
    picker.ShowHTMLOptions();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.Canceled(), c.canceled);
    EXPECT_EQ(picker.ReportId(), c.reportId);
    picker.UnloadHTMLOptions();
  }
}

TEST(ReportPicker, WithoutNamesItSaysSoAndDoesNotShow) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmHTMLOptions picker;
  picker.ShowHTMLOptions();
  EXPECT_FALSE(picker.isVisible());
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"You must specify the report names before using this feature."});
}

TEST(ReportPicker, TheCloseBoxIsRefusedUntilUnloaded) {
  frmHTMLOptions picker;
  picker.show();
  picker.close();
  EXPECT_TRUE(picker.isVisible());
  picker.UnloadHTMLOptions();
  EXPECT_FALSE(picker.isVisible());
}

} // namespace
