/*
 * Drives the sign test and rank sum windows that show a sample size, a critical value and a power
 * curve, and checks their answers against worked numbers. Most tests call Open, type into the
 * boxes, and then send Enter or call a handler, since typing alone does not start the calculation.
 * Tests that show the window queue their clicks with a timer first, because the call that shows it
 * returns only once the window is closed. Messages go to the fixture's responder, which keeps them
 * until clear().
 */
#include "risklib/ui/stats/frmStatisticsSampleSizePower.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"
#include "risklib/ui/stats/frmStatisticsSignTestSampleSizePower.h"
#include "risklib/ui/stats/frmStatisticsWRSTestSampleSizePower.h"
#include "tests/support/TestHome.h"

namespace {

// Compared as a whole, with the line break inside it.
constexpr const char *kShiftMessage =
    "Values of (Criterion - LBGR)/Sigma less than 0.1 result\r\n"
    "in unrealistically large sample sizes.  Please adjust values accordingly.";

// InitializeForm comes last because it calculates from the values set before it. It can run again
// on the same window, which the spinner test uses to start from new numbers. Tests that call
// ShowTheForm set the values themselves instead.
template <class Window> void Open(Window &window, double criterion, double lbgr, double sigma) {
  window.setDCGLw(criterion);
  window.setLBGR(lbgr);
  window.setSigma(sigma);
  window.setAlpha(0.05);
  window.setBeta(0.05);
  window.setContaminant("Cs-137");
  window.setCriteriaDescription("DCGLw");
  window.InitializeForm();
}

// Setting the text sends no returnPressed, so a test can fill several boxes and have them judged
// together by one Enter.
void Type(QLineEdit *box, const QString &text) {
  box->setText(text);
}

class SampleSizePowerWindow : public ::testing::Test {
protected:
  forms::ScriptedResponder responder;
  // Declared after the responder, so it is destroyed while the responder still exists.
  forms::ScopedResponder scope{responder};
};

TEST_F(SampleSizePowerWindow, OpeningWithoutLBGRTakesSixTenthsOfTheCriterion) {
  frmStatisticsSignTestSampleSizePower window;
  Open(window, 1, 0, 0.2);
  EXPECT_EQ(window.windowTitle(), "Sign Test Sample Size and Power");
  EXPECT_EQ(window.frmInfo->title(), "Cs-137 - DCGLw");
  // An LBGR of 0 set by the caller counts as not given and becomes 0.6 times the criterion. The
  // shift is then (1 - 0.6) / 0.2 = 2.
  EXPECT_EQ(window.txtLBGR->text(), "0.6");
  EXPECT_EQ(window.lblShift->text(), "(Criterion - LBGR)/Sigma = 2");
  EXPECT_TRUE(window.InputsAccepted());
  // Shift 2 at alpha = beta = 0.05: N 15 (R: round(round(z^2 / (4 (pnorm(2) - 0.5)^2) + 0.5) * 1.2
  // + 0.5) with z = 2 z(0.05)), k = qbinom(0.95, 15, 0.5) = 11.
  EXPECT_EQ(window.txtN->text(), "15");
  EXPECT_EQ(window.LblCV->text(), "Critical Value: 11");
  EXPECT_TRUE(window.CmdExit->isEnabled());
  ASSERT_EQ(window.Curve().power.size(), 60u);
  const plova::TextGrid expected = {{"Cs-137 - DCGLw", ""},
                                    {"Criterion", "1"},
                                    {"LBGR", "0.6"},
                                    {"Sigma", "0.2"},
                                    {"Alpha:", "0.05"},
                                    {"Beta:", "0.05"},
                                    {"Survey Unit Sample Size = ", "15"},
                                    {"Sign Test Critical Value = ", "11"}};
  EXPECT_EQ(window.ResultsGrid(), expected);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(SampleSizePowerWindow, WorkedCurveOfTheDefaults) {
  frmStatisticsSignTestSampleSizePower window;
  Open(window, 1, 0.8, 0.2);
  // The shift is 1 here. 10.82 / (4 * 0.34134^2) is 23.2, which plus 0.5 rounds to 24; 24 * 1.2 +
  // 0.5 = 29.3 rounds to 29.
  EXPECT_EQ(window.NumberofSignTestSamples(), 29);
  EXPECT_EQ(window.CriticalValueSignTest(), 19);
  EXPECT_NEAR(window.Curve().power[31], 0.9890081696, 1e-9); // 1 - pbinom(19, 29, pnorm(1))
}

TEST_F(SampleSizePowerWindow, RefusedInputsShowNAAndDisableOK) {
  struct Case {
    const char *criterion, *lbgr, *sigma;
    QStringList messages;
  } cases[] = {
      {"abc", "0.8", "0.2", {"Criterion must be a positive numeric value."}},
      {"-1", "0.8", "0.2", {"Criterion must be a positive value."}},
      {"1", "0", "0.2", {"LBGR must be a positive value."}},
      {"x",
       "y",
       "z",
       {"Criterion must be a positive numeric value.", "Sigma must be a positive numeric value.",
        "LBGR must be a positive numeric value."}},
      {"1", "1", "0.2", {"LBGR must be less than the decision criterion."}},
      {"1", "1.5", "0.2", {"LBGR must be less than the decision criterion."}},
      {"1", "0.99", "0.2", {kShiftMessage}},
  };
  // A 0 typed for LBGR is refused, although a 0 set before opening is replaced. With all three
  // boxes wrong the messages come in the order criterion, sigma, LBGR. An LBGR equal to the
  // criterion is refused like a larger one, and 0.99 fails because its shift is 0.01 / 0.2 = 0.05,
  // below 0.1.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.criterion + std::string(" ") + c.lbgr + " " + c.sigma);
    frmStatisticsSignTestSampleSizePower window;
    Open(window, 1, 0.8, 0.2);
    responder.clear();
    Type(window.txtDCGL, c.criterion);
    Type(window.txtLBGR, c.lbgr);
    Type(window.txtSigma, c.sigma);
    // Calling the signal emits it, as Enter in the box would.
    window.txtDCGL->returnPressed();
    EXPECT_EQ(responder.promptTexts(), c.messages);
    EXPECT_FALSE(window.InputsAccepted());
    EXPECT_EQ(window.txtN->text(), "NA");
    EXPECT_EQ(window.LblCV->text(), "Critical Value: NA");
    EXPECT_FALSE(window.CmdExit->isEnabled());
    // The window is never shown in this test, so isVisible() would be false in any case.
    // isHidden() tells whether the label itself was hidden.
    EXPECT_TRUE(window.LblYaxis->isHidden());
    // Putting it right and pressing Enter shows the results again.
    Type(window.txtDCGL, "1");
    Type(window.txtLBGR, "0.9");
    Type(window.txtSigma, "0.2");
    responder.clear();
    window.txtSigma->returnPressed();
    EXPECT_TRUE(responder.promptTexts().isEmpty());
    EXPECT_TRUE(window.InputsAccepted());
    EXPECT_EQ(window.lblShift->text(), "(Criterion - LBGR)/Sigma = 0.5");
    // 10.82 / (4 * 0.19146^2) is 73.8, which plus 0.5 rounds to 74; 74 * 1.2 + 0.5 = 89.3 gives
    // 89.
    EXPECT_EQ(window.txtN->text(), "89"); // the worked size of shift 0.5
  }
}

TEST_F(SampleSizePowerWindow, SpinnersStepByAHundredthOfTheCriterion) {
  frmStatisticsSignTestSampleSizePower window;
  Open(window, 1, 0.8, 0.2);
  // The argument true steps up and false steps down.
  window.SpinLBGR(true);
  EXPECT_EQ(window.txtLBGR->text(), "0.81");
  window.SpinSigma(false);
  EXPECT_EQ(window.txtSigma->text(), "0.19");
  // Up to the criterion less a tenth of sigma and beyond: LBGR is lowered and snapped to a
  // whole thousandth of the criterion by the hidden position.
  Open(window, 1, 0.975, 0.2);
  responder.clear();
  window.SpinLBGR(true);
  EXPECT_EQ(
      responder.promptTexts().front().toStdString(),
      "Values of delta/sigma less than 0.1 result\r\nin unrealistically large sample sizes. LBGR ajusted "
      "accordingly.");
  // The step would reach 0.985, above the limit 1 - 0.1 * 0.2 = 0.98. The small allowance is for
  // the rounding of doubles.
  EXPECT_LE(window.LBGR(), 1 - 0.1 * 0.2 + 1e-12);
  // The 1e-9 keeps the floor from dropping a whole step when the product falls just short of a
  // whole number.
  EXPECT_EQ(window.ScrLBGR(), static_cast<int>(std::floor(1000 * window.LBGR() + 1e-9)));
  // Below a criterion of 0.5 the step rounds to 0 and nothing moves.
  Open(window, 0.4, 0.2, 0.1);
  window.SpinLBGR(true);
  EXPECT_EQ(window.txtLBGR->text(), "0.2");
  // From 0.004 down by 0.01 gives the distance, 0.006.
  Open(window, 1, 0.004, 5);
  window.SpinLBGR(false);
  EXPECT_EQ(window.txtLBGR->text(), "0.006");
}

TEST_F(SampleSizePowerWindow, BothRatesAtOneHalfAreRefusedAndTheListGoesBack) {
  frmStatisticsSignTestSampleSizePower window;
  Open(window, 1, 0.8, 0.2);
  // A single rate of 0.5 is accepted; it is the second one that is refused.
  window.cmbBeta->SetText("0.5");
  EXPECT_EQ(window.Beta(), 0.5);
  responder.clear();
  window.cmbAlpha->SetText("0.5");
  // One message only: putting the list back to 0.05 must not raise another.
  EXPECT_EQ(responder.promptTexts(), QStringList{"Alpha and beta cannot both be as large as 0.5."});
  EXPECT_EQ(responder.prompts()[0].icon, forms::vbInformation);
  EXPECT_EQ(window.Alpha(), 0.05);
  EXPECT_EQ(window.cmbAlpha->Text(), "0.05");
}

TEST_F(SampleSizePowerWindow, CancelAndTheCloseBoxLeaveWithoutOKOnlyOKConfirms) {
  for (const std::string how : {"cancel", "close", "ok"}) {
    SCOPED_TRACE(how);
    frmStatisticsSignTestSampleSizePower window;
    window.setDCGLw(1);
    window.setLBGR(0.8);
    window.setSigma(0.2);
    window.setAlpha(0.05);
    window.setBeta(0.05);
    // Queued before ShowTheForm, which blocks until the window closes. The timer fires once the
    // window's own event loop runs.
    QTimer::singleShot(0, &window, [&] {
      window.cmbAlpha->SetText("0.1");
      if (how == "cancel")
        window.cmdCancel->click();
      else if (how == "close")
        window.close();
      else
        window.CmdExit->click();
    });
    window.ShowTheForm("", "");
    EXPECT_FALSE(window.isVisible());
    // Cancelling does not undo the choice of 0.1, so a caller has to ask Ok() before taking values
    // from the window.
    EXPECT_EQ(window.Ok(), how == "ok");
    EXPECT_EQ(window.Alpha(), 0.1) << "the window holds what the analyst chose";
  }
}

TEST_F(SampleSizePowerWindow, EntryPointGivesBackOnlyAfterOK) {
  // The library's entry with the library's own window: Cancel leaves the caller's values.
  std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
  auto database =
      dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("power") + "/p.kvd");
  for (const bool ok : {false, true}) {
    double alpha = 0.05, beta = 0.05, criterion = 1, sd = 0.2, lbgr = 0.8, ratio = 0;
    // The size of -1 and the opposite of the expected answer in confirmed make it visible whether
    // the call wrote to them.
    long size = -1;
    bool confirmed = !ok;
    // The library creates the window itself, so the test reaches it as the active modal widget and
    // finds its controls by their object names.
    QTimer::singleShot(0, [&] {
      auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      auto *lbgrBox = window->findChild<QLineEdit *>("txtLBGR");
      // With the criterion 1 and sigma 0.2 this gives the shift 0.5 / 0.2 = 2.5. Enter makes the
      // window take the value over before a button is clicked.
      lbgrBox->setText("0.5");
      lbgrBox->returnPressed();
      window->findChild<QPushButton *>(ok ? "CmdExit" : "cmdCancel")->click();
    });
    statistics->ReturnSignTestSampleSizeForm(*database, alpha, beta, "Cs-137", criterion, "DCGLw", sd, lbgr,
                                             ratio, false, 1, size, "", "", confirmed);
    // After Cancel the caller's LBGR stays 0.8 and the size -1, though the window had already
    // accepted 0.5.
    EXPECT_EQ(confirmed, ok);
    EXPECT_EQ(lbgr, ok ? 0.5 : 0.8);
    // Shift 2.5: round(round((2 z(0.05))^2 / (4 (pnorm(2.5) - 0.5)^2) + 0.5) * 1.2 + 0.5) = 15.
    EXPECT_EQ(size, ok ? 15 : -1);
  }
}

TEST_F(SampleSizePowerWindow, AddToReportWritesTheTableThenThePictureLine) {
  const std::string folder = kova::test::MakeScratchFolder("powerreport");
  const std::string report = folder + "/tempSite.htm";
  // The temporary stream closes at the end of the statement, so the page is on disk before the
  // window adds to it.
  std::ofstream(report) << "<html>\n";
  frmStatisticsSignTestSampleSizePower window;
  window.setDCGLw(1);
  window.setLBGR(0.8);
  window.setSigma(0.2);
  window.setAlpha(0.05);
  window.setBeta(0.05);
  bool enabled = false;
  QTimer::singleShot(0, &window, [&] {
    // Kept in a variable and checked after the window has closed, so the test also fails if the
    // queued steps never ran.
    enabled = window.Toolbar1->Button("AddToReport")->isEnabled();
    EXPECT_EQ(forms::HelpViewer::HelpContextID(window.txtDCGL), 1054);
    // Added twice in a row so that both pictures can fall within the same second. The second name
    // then needs the ending _2 that the pattern below allows.
    window.Toolbar1_ButtonClick("AddToReport");
    window.Toolbar1_ButtonClick("AddToReport");
    window.cmdCancel->click();
  });
  // The folder as the report writer gives it, without a separator at its end.
  window.ShowTheForm(folder, report);
  EXPECT_TRUE(enabled);
  std::ifstream in(report);
  std::stringstream page;
  page << in.rdbuf();
  const std::string html = page.str();
  EXPECT_NE(html.find("<b>Sign Test Sample Size Calculation</b>"), std::string::npos);
  std::smatch picture;
  const std::regex line("<img src = \"(pic[0-9]+(_2)?\\.jpg)\">");
  std::vector<std::string> pictures;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), line); it != std::sregex_iterator(); ++it)
    pictures.push_back((*it)[1]);
  // Stops here on a wrong number, since the lines after it index both names.
  ASSERT_EQ(pictures.size(), 2u) << html;
  EXPECT_NE(pictures[0], pictures[1]) << "two pictures within a second keep both";
  for (const std::string &name : pictures)
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + name)) << name;
  // The table has to stand before its picture on the page.
  EXPECT_LT(html.find("Sign Test Sample Size Calculation"), html.find(pictures[0]));
  EXPECT_EQ(responder.promptTexts(),
            QStringList({"Autodocumentation file updated.", "Autodocumentation file updated."}));
}

TEST_F(SampleSizePowerWindow, RankSumWindowRefusesANonPositiveSigmaAndKeepsBothSizesEqual) {
  frmStatisticsWRSTestSampleSizePower window;
  // The setter checks its value at once, before the window is opened.
  window.setSigma(0);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Sigma must be greater than 0. Reset to a value of 0.01."});
  EXPECT_EQ(window.Sigma(), 0.01);
  Open(window, 1, 0.8, 0.2);
  EXPECT_EQ(window.windowTitle(), "WRS Sample Size and Power");
  EXPECT_EQ(window.NumberofWRSTestSamples(), 32);
  EXPECT_EQ(window.NumberofWRSTestReferenceSamples(), 32);
  EXPECT_EQ(window.NumberofWRSTotalSamples(), 64);
  EXPECT_EQ(window.txtM->text(), "32");
  EXPECT_EQ(window.LblCV->text(), "Critical Value: 1162");
  // One row more than the sign test's grid, for the reference area, which moves the critical value
  // to the last row.
  ASSERT_EQ(window.ResultsGrid().size(), 9u);
  EXPECT_EQ(window.ResultsGrid()[7], (std::vector<std::string>{"Reference Area Sample Size = ", "32"}));
  EXPECT_EQ(window.ResultsGrid()[8], (std::vector<std::string>{"WRS Test Critical Value = ", "1162"}));
  // Sigma 0.01 down by 0.01 reaches 0: refused in a box titled "KOVA 4" without an icon.
  Open(window, 1, 0.95, 0.01);
  responder.clear();
  window.SpinSigma(false);
  // Without this check the indexing below would read past the end of an empty list.
  ASSERT_FALSE(responder.prompts().empty());
  EXPECT_EQ(responder.prompts()[0].text, "Sigma must be greater than zero. Sigma reset to 0.1.");
  EXPECT_EQ(responder.prompts()[0].title, "KOVA 4");
  EXPECT_EQ(responder.prompts()[0].buttons, forms::vbOKOnly);
  EXPECT_EQ(responder.prompts()[0].icon, 0);
  // The spinner falls back to 0.1, unlike the setter, which falls back to 0.01. The shift is then
  // 0.05 / 0.1 = 0.5, large enough to calculate sizes.
  EXPECT_EQ(window.txtSigma->text(), "0.1");
  EXPECT_EQ(window.NumberofWRSTotalSamples(), 2 * window.NumberofWRSTestSamples());
  EXPECT_EQ(window.txtN->text(), window.txtM->text());
  // Refused inputs show NA in both boxes.
  Type(window.txtDCGL, "no");
  window.Command1_Click();
  EXPECT_EQ(window.txtN->text(), "NA");
  EXPECT_EQ(window.txtM->text(), "NA");
}

// What the window shows while a message tells why the entries are refused.
class ShownAtEachMessage : public forms::ScriptedResponder {
public:
  // The callable runs at every message, so whatever it captures by reference must live as long as
  // the responder is in use.
  explicit ShownAtEachMessage(std::function<QString()> shown) : mShown(std::move(shown)) {}
  // Reads the window before the request is passed on, so the entry shows the state at the moment
  // the message appears. Entries stand in the same order as promptTexts().
  int message(const forms::PromptRequest &request) override {
    shownAtMessages << mShown();
    return forms::ScriptedResponder::message(request);
  }
  QStringList shownAtMessages;

private:
  std::function<QString()> mShown;
};

// The WRS window shows 9 and 9 samples and the critical value 104 for criterion 30, LBGR 18 and
// sigma 0.8. An LBGR of 40 typed and OK: the refusal says what is wrong with it, and neither the
// boxes nor the results grid the tool bar writes keep the sizes of the entries before.
TEST_F(SampleSizePowerWindow, AnLBGRAboveTheCriterionIsToldAsSuchAndLeavesNoSizesOfTheEntriesBefore) {
  frmStatisticsWRSTestSampleSizePower window;
  Open(window, 30, 18, 0.8);
  ASSERT_EQ(window.txtN->text(), "9");
  ASSERT_EQ(window.txtM->text(), "9");
  ASSERT_EQ(window.LblCV->text(), "Critical Value: 104");
  ShownAtEachMessage watching(
      [&] { return window.txtN->text() + " " + window.txtM->text() + " " + window.LblCV->text(); });
  // Takes the messages over from the fixture's responder until the test ends. The scope goes
  // before the watcher, and the watcher before the window it reads.
  forms::ScopedResponder watched(watching);
  Type(window.txtLBGR, "40");
  window.CmdExit_Click();
  EXPECT_EQ(watching.promptTexts(), QStringList{"LBGR must be less than the decision criterion."});
  // The boxes must already read NA when the message comes up; clearing them afterwards would leave
  // the old sizes beside the refusal.
  EXPECT_EQ(watching.shownAtMessages, QStringList{"NA NA Critical Value: NA"});
  EXPECT_FALSE(window.CmdExit->isEnabled());
  EXPECT_EQ(window.lblShift->text(), "(Criterion - LBGR)/Sigma = NA");
  const plova::TextGrid &grid = window.ResultsGrid();
  ASSERT_EQ(grid.size(), 9u);
  // The grid keeps the refused entry as typed, while the sizes and the critical value derived from
  // it become NA.
  EXPECT_EQ(grid[2], (std::vector<std::string>{"LBGR", "40"}));
  EXPECT_EQ(grid[6], (std::vector<std::string>{"Survey Unit Sample Size = ", "NA"}));
  EXPECT_EQ(grid[7], (std::vector<std::string>{"Reference Area Sample Size = ", "NA"}));
  EXPECT_EQ(grid[8], (std::vector<std::string>{"WRS Test Critical Value = ", "NA"}));
}

TEST_F(SampleSizePowerWindow, RankSumListsRefuseWithTheExclamationIcon) {
  frmStatisticsWRSTestSampleSizePower window;
  Open(window, 1, 0.8, 0.2);
  // Alpha goes first here, so it is beta that is refused and put back.
  window.cmbAlpha->SetText("0.5");
  responder.clear();
  window.cmbBeta->SetText("0.5");
  ASSERT_EQ(responder.prompts().size(), 1u);
  // The sign test window gives its refusal with the information icon instead.
  EXPECT_EQ(responder.prompts()[0].icon, forms::vbExclamation);
  // A beta put back is the previous one in single precision.
  EXPECT_EQ(window.Beta(), static_cast<double>(0.05f));
  EXPECT_EQ(window.cmbBeta->Text(), "0.05");
}

} // namespace
