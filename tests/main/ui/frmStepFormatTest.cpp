// The format step as the analyst uses it: the object shown, object changes that write at
// once, "Apply" that writes and redraws, the font dialog, and the step disabled while a
// canvas tool is busy.
#include <cstdlib>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsTitles.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/frmStepFormat.h"
#include "main/ui/mainwindow/MainFormStepPanelHost.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/FrameContentsTestSupport.h"

#include <gtest/gtest.h>

using namespace modGlobalVariables;

namespace {

// Takes the place of the dispatcher that redraws the plot. Only MasterGraphControl is counted, so
// a test can tell a step that merely wrote its record from one that also asked for a redraw.
class CountingDispatcher : public plot::PictureDispatcher {
public:
  void InitiateMajorMappingFunctions(long) override {}
  void MasterGraphControl() override { ++redraws; }
  void MasterGraphControlOnThePrinter(bool) override {}
  int redraws = 0;
};

// Counts into an int owned by the fixture, because InstallStepPanelHost takes the host over and
// the test keeps no handle to it. That int must outlive the installed host.
class LegendHost : public StepPanelHost {
public:
  explicit LegendHost(int &opened) : mOpened(opened) {}
  void OpenLegendManager() override { ++mOpened; }

private:
  int &mOpened;
};

// Gives each test a step filled from one titles record and one axis format record, both stored
// under the key "8". Session records, dispatcher, panel host and canvas events are global, so
// whatever the constructor installs the destructor has to replace or clear, or the next test would
// start with it.
class FormatStep : public ::testing::Test {
protected:
  FormatStep() {
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
    InstallStepPanelHost(std::make_unique<LegendHost>(legendOpened));
    kova::CurrentSession().Records().titles = std::make_shared<colTitles>();
    kova::CurrentSession().Records().axisFormats = std::make_shared<colAxisFormats>();
    gclsCanvasEvents = std::make_shared<clsCanvasEvents>();
    auto t = std::make_shared<clsTitles>();
    t->Maintitle().setConcentrationBased("|Analyte Name| estimates");
    t->XTitle().setConcentrationBased("Easting");
    // Fonts and formats differ from object to object, so a test can tell which one is on show:
    // Arial for the picture title, Courier and "Fixed" for the X axis, "Standard" for the legend.
    t->MainTitleFontName = "Arial";
    t->MainTitleFontSize = 12;
    kova::CurrentSession().Records().titles->Add(t, "8");
    auto f = std::make_shared<clsAxisFormats>();
    f->XAxisNumberFormat = "Fixed";
    f->XAxisFontName = "Courier";
    f->LegendNumberFormat().setConcentrationBased("Standard");
    kova::CurrentSession().Records().axisFormats->Add(f, "8");
    // With analysis 1 selected the step shows and writes the concentration-based texts, which are
    // the ones set above and compared in the tests.
    analysis.setSelectedAnalysis(1);
    step.InitializeFormat();
    step.FillInTitleFormatInformation("8", 8, *kova::CurrentSession().Records().axisFormats, 0,
                                      *kova::CurrentSession().Records().titles, analysis);
  }
  ~FormatStep() override {
    // The destructor body runs before the members go, so the global pointer lets go of dispatcher,
    // and the host of legendOpened, while both still exist.
    plot::SetPictureDispatcher(previousDispatcher);
    // The program's host again, as start-up installs it.
    InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frmTheMainForm::DefaultInstance()));
    kova::CurrentSession().Records().titles.reset();
    kova::CurrentSession().Records().axisFormats.reset();
    gclsCanvasEvents.reset();
  }

  forms::FormsOptionButton &Option(int i) {
    return *step.ctlAs<forms::FormsOptionButton>("optFormatType", i);
  }
  QLineEdit &Caption() { return *step.ctlAs<QLineEdit>("TitleTextBox"); }
  forms::FormsComboBox &Numbers() { return *step.ctlAs<forms::FormsComboBox>("cmbNumberFormat"); }
  bool Enabled(const char *name, int index = -1) { return step.ctl(name, index)->isEnabled(); }
  // Reads the stored record, not the step's controls, so it shows what has really been written.
  clsTitles &Titles() { return *kova::CurrentSession().Records().titles->Item("8"); }
  clsAxisFormats &Formats() { return *kova::CurrentSession().Records().axisFormats->Item("8"); }

  // Member order matters: scoped is built from responder and must be destroyed before it, and step
  // comes last so that everything it may use is built earlier and destroyed later.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  CountingDispatcher dispatcher;
  plot::PictureDispatcher *previousDispatcher = nullptr;
  int legendOpened = 0;
  clsAnalysisTypes analysis;
  frmStepFormat step;
};

// The size is set through setPointSizeF so that a fraction such as 10.5 reaches the step
// unrounded.
forms::FileDialogAnswer FontAnswer(const QString &family, double size, bool bold, bool italic) {
  forms::FileDialogAnswer answer;
  answer.accepted = true;
  answer.font = QFont(family);
  answer.font.setPointSizeF(size);
  answer.font.setBold(bold);
  answer.font.setItalic(italic);
  return answer;
}

} // namespace

TEST_F(FormatStep, AfterSetUpThePictureTitleIsChosenAndOnlyTheCaptionBoxIsOpen) {
  EXPECT_EQ(step.CurrentFormatObject(), frmStepFormat::PictureTitle);
  EXPECT_TRUE(Option(frmStepFormat::PictureTitle).isChecked());
  EXPECT_TRUE(Enabled("TitleTextBox"));
  EXPECT_TRUE(Enabled("lblCaption"));
  EXPECT_FALSE(Enabled("cmbNumberFormat"));
  EXPECT_FALSE(Enabled("lblNumberFormat"));
  EXPECT_EQ(Caption().text(), "|Analyte Name| estimates");
  EXPECT_EQ(step.ctlAs<QLabel>("lblFont")->text(), "Arial");
}

// Each object's option stands inside the Object frame below its caption, where the frame's
// border line does not run through it, and the legend's "Edit" button beside its option.
TEST_F(FormatStep, ObjectOptionsStandBelowTheFrameCaption) {
  // Shown first because the checks below read the geometry of the controls.
  step.show();
  auto *frame = qobject_cast<QGroupBox *>(step.ctl("FormatObjectFrame"));
  ASSERT_TRUE(frame);
  for (int i = frmStepFormat::HorizontalAxis; i <= frmStepFormat::PictureTitle; ++i)
    EXPECT_TRUE(framecontents::StandsBelowTheCaption(frame, step.ctl("optFormatType", i))) << i;
  QWidget *edit = step.ctl("cmdEditLegend");
  QWidget *legend = step.ctl("optFormatType", frmStepFormat::Legend);
  EXPECT_FALSE(edit->geometry().intersects(legend->geometry()));
  // The vertical centres may differ by at most 2 pixels. Geometry is relative to the parent, so
  // the comparison holds only while button and option share one.
  EXPECT_LT(std::abs(edit->geometry().center().y() - legend->geometry().center().y()), 3);
}

TEST_F(FormatStep, TheNumberFormatListHoldsItsNineEntriesOnceHoweverOftenItIsSetUp) {
  // The fixture has already set the list up once, so these calls make three; a list that was only
  // appended to would hold 27 entries.
  step.InitializeFormat();
  step.InitializeFormat();
  QStringList entries;
  for (int i = 0; i < Numbers().ListCount(); ++i)
    entries << Numbers().List(i);
  EXPECT_EQ(entries, (QStringList{"General Number", "Currency", "Fixed", "Scientific", "Standard", "Percent",
                                  "#.#E+##", "#.##E+##", "#.###E+##"}));
}

TEST_F(FormatStep, ChangingTheObjectWritesTheTypedTitleAtOnceWithoutRedrawing) {
  Caption().setText("Lead, kriged");
  // The click first stores the typed text under the object being left, the picture title, and then
  // shows the axis.
  Option(frmStepFormat::HorizontalAxis).click();
  EXPECT_EQ(Titles().Maintitle().ConcentrationBased(), "Lead, kriged");
  EXPECT_EQ(dispatcher.redraws, 0);
  EXPECT_EQ(step.CurrentFormatObject(), frmStepFormat::HorizontalAxis);
  // The box is emptied and closed for the axis itself, although the record holds the X title
  // "Easting".
  EXPECT_TRUE(Caption().text().isEmpty());
  EXPECT_FALSE(Enabled("TitleTextBox"));
  EXPECT_TRUE(Enabled("cmbNumberFormat"));
  EXPECT_EQ(Numbers().currentText(), "Fixed");
  EXPECT_EQ(step.ctlAs<QLabel>("lblFont")->text(), "Courier");
}

TEST_F(FormatStep, ApplyWritesATypedNumberFormatAsTypedAndRedraws) {
  Option(frmStepFormat::Legend).click();
  // This text is not among the list's entries, so it must be taken from the edit field and not
  // from a selected index.
  Numbers().setEditText("0.00 \"mg/kg\"");
  step.cmdApplyFormat_Click();
  EXPECT_EQ(Formats().LegendNumberFormat().ConcentrationBased(), "0.00 \"mg/kg\"");
  // The count covers the legend click as well, so exactly one redraw means that the click added
  // none.
  EXPECT_EQ(dispatcher.redraws, 1);
}

TEST_F(FormatStep, ATitleLeftWithoutApplyIsLostAtTheNextFilling) {
  Caption().setText("never applied");
  // Filling reads the record over the box without saving the box first, unlike a change of object.
  step.FillInTitleFormatInformation("8", 8, *kova::CurrentSession().Records().axisFormats, 0,
                                    *kova::CurrentSession().Records().titles, analysis);
  EXPECT_EQ(Caption().text(), "|Analyte Name| estimates");
  EXPECT_EQ(Titles().Maintitle().ConcentrationBased(), "|Analyte Name| estimates");
}

TEST_F(FormatStep, WhileACanvasToolIsBusyEverythingIsClosedAndTheChoiceCleared) {
  // The busy flag and usable change together, here to busy and not usable, further down back
  // again.
  gclsCanvasEvents->setShiftingPicture(true);
  bool usable = false;
  step.SetupTheFormatOptions(usable);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_FALSE(Option(i).isChecked()) << i;
    EXPECT_FALSE(Enabled("optFormatType", i)) << i;
  }
  for (const char *name : {"FormatFrame", "cmdApplyFormat", "cmdEditFont", "cmdEditLegend", "lblFont",
                           "TitleTextBox", "cmbNumberFormat"})
    EXPECT_FALSE(Enabled(name)) << name;
  gclsCanvasEvents->setShiftingPicture(false);
  usable = true;
  step.SetupTheFormatOptions(usable);
  // The step remembers the chosen object apart from the buttons, so the cleared choice comes back.
  EXPECT_TRUE(Option(frmStepFormat::PictureTitle).isChecked());
  EXPECT_TRUE(Enabled("cmdApplyFormat"));
  EXPECT_TRUE(Enabled("TitleTextBox"));
  // Selecting the button from code was not taken as the analyst's choice.
  EXPECT_EQ(step.CurrentFormatObject(), frmStepFormat::PictureTitle);
}

TEST_F(FormatStep, TheFontDialogGivesWholePointsHalvesToEven) {
  // Both cases are needed: rounding halves up would give 11 and 12, cutting off the fraction 10
  // and 11, and only rounding to even gives 10 and 12.
  const std::pair<double, long> cases[] = {{10.5, 10}, {11.5, 12}};
  for (const auto &[size, points] : cases) {
    // The answer has to be queued before the click handler opens the dialog.
    responder.queueDialog(FontAnswer("Courier", size, true, true));
    step.cmdEditFont_Click();
    EXPECT_EQ(step.mlMainTitleFontSize, points) << size;
    EXPECT_TRUE(step.mbMainTitleFontBold);
    EXPECT_TRUE(step.mbMainTitleFontItalic);
    EXPECT_EQ(step.msMainTitleFontName, "Courier");
    EXPECT_EQ(step.ctlAs<QLabel>("lblFont")->text(), "Courier");
  }
  // Stops the test here if no dialog was recorded, before the first one is read.
  ASSERT_EQ(responder.dialogs().size(), 2u);
  // Screen and printer fonts, no effects.
  EXPECT_EQ(responder.dialogs()[0].flags, 3);
}

TEST_F(FormatStep, CancellingTheFontDialogChangesNothing) {
  responder.queueDialogCancel();
  step.cmdEditFont_Click();
  EXPECT_EQ(step.msMainTitleFontName, "Arial");
  EXPECT_EQ(step.mlMainTitleFontSize, 12);
  EXPECT_FALSE(step.mbMainTitleFontBold);
  EXPECT_FALSE(step.mbMainTitleFontItalic);
}

TEST_F(FormatStep, AFamilyTheDialogOnlyStoodInForKeepsItsName) {
  step.msMainTitleFontName = "MS Sans Serif";
  // QFontInfo names the family Qt really uses for the requested one. When the dialog hands back
  // that substitute, the step keeps the requested name but still takes the new size.
  responder.queueDialog(FontAnswer(QFontInfo(QFont("MS Sans Serif")).family(), 14, false, false));
  step.cmdEditFont_Click();
  EXPECT_EQ(step.msMainTitleFontName, "MS Sans Serif");
  EXPECT_EQ(step.mlMainTitleFontSize, 14);
}

TEST_F(FormatStep, EditShowsAndHidesTheLegendManager) {
  step.ctlAs<QAbstractButton>("cmdEditLegend")->click();
  step.ctlAs<QAbstractButton>("cmdEditLegend")->click();
  // The step passes every click on to the host and keeps no open or closed state of its own in
  // this count.
  EXPECT_EQ(legendOpened, 2);
}
