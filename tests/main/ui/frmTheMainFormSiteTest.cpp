// The main window's null picture and site services: the error screen, the commands a null
// picture disables, the current site boundaries, the site-scale warning, the layer design
// chosen by name and the pooled crossing test.
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsSelectionState.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

using namespace modGlobalVariables;

namespace {

// Gives each test the main window together with a responder that answers message boxes from the
// test, so no box waits for a user.
class MainFormSiteTest : public ::testing::Test {
protected:
  // The global objects are created before the frame is fetched. The frame is the default instance
  // and not one built for the test, so the tests first put the widgets they look at into a known
  // state.
  void SetUp() override {
    CreateGlobalObjects();
    frame = &frmTheMainForm::DefaultInstance();
  }
  frmTheMainForm *frame = nullptr;
  forms::ScriptedResponder responder;
  // Declared after the responder because it is built from it. It is also destroyed first, so the
  // responder is never gone while it is still in use.
  forms::ScopedResponder scope{responder};
};

TEST_F(MainFormSiteTest, NullPictureSetsTheFlagAndShowsTheErrorScreenWithTheComposedText) {
  frmMap &map = frame->Map();
  const std::vector<QWidget *> screen = {map.Label1, map.lblGeneralMessage[0], map.lblGeneralMessage[1],
                                         map.pbxOOPSProbSolution, map.lblErrorScreenHyperlink};
  // Hidden beforehand, so that a part found showing afterwards can only have been shown by the
  // call under test.
  for (QWidget *part : screen)
    part->hide();
  bool nullPicture = false;
  frame->SetupANullPicture(
      nullPicture,
      plot::NullPictureMessage("An error has occurred (Division by zero) ErrorId = 11 ErrorLocation = \\x"));
  EXPECT_TRUE(nullPicture);
  // Asks isHidden() and not isVisible(), because Qt reports a widget as not visible as long as its
  // window has not been shown, even after show() was called on it.
  for (QWidget *part : screen)
    EXPECT_FALSE(part->isHidden()) << part->objectName().toStdString();
  EXPECT_EQ(map.Label1->text(), "Ooops.");
  // The composed text stands once, under the fixed texts.
  long shown = 0;
  // Each comparison adds 0 or 1, so the sum counts the labels that are showing and contain the
  // text. A second label with the same message would make it 2.
  for (QLabel *label : map.findChildren<QLabel *>())
    shown += !label->isHidden() && label->text().contains("Division by zero");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(map.lblErrorText->text(),
            "An error has occurred (Division by zero) ErrorId = 11 ErrorLocation = \\x");
}

TEST_F(MainFormSiteTest, NullPictureDisablesTheCommandsThatNeedAPictureAndEnablesNothing) {
  const std::vector<QString> keys = {"PrintTool",      "CopyToFileTool",  "InformationTool",
                                     "StatisticsTool", "TableScreenTool", "DataRiskTool"};
  const std::vector<QString> items = {
      "mnuLegendManager",   "ShowHistogramMenu",  "mnuShowCDF",
      "ScreenMenu",         "DataRiskMenu",       "ToxicologicalParametersMenu",
      "mnuBenchmarkScreen", "mnuCalculateRatios", "mnuScreenAgainstCustomValues",
      "InformationMenu"};
  // Everything is switched on first; a button or item that was already off would pass the checks
  // without the call having done anything.
  for (QAction *button : frame->TheMainToolBar->actions())
    button->setEnabled(true);
  for (const QString &name : items)
    frame->MenuItem(name)->setEnabled(true);
  // Commands outside the list keep their state, disabled ones included.
  frame->MenuItem("CloseMenu")->setEnabled(false);
  frame->MenuItem("SaveAsMenu")->setEnabled(true);
  // With CloseMenu off and SaveAsMenu on, this one call shows both halves of the rule: it enables
  // nothing and disables nothing beyond its list.
  frame->SetEnabledAndDisabledPropertiesForANullPicture();
  for (const QString &key : keys)
    EXPECT_FALSE(frame->TheMainToolBar->Button(key)->isEnabled()) << key.toStdString();
  for (const QString &name : items)
    EXPECT_FALSE(frame->MenuItem(name)->isEnabled()) << name.toStdString();
  for (const char *key : {"OpenTool", "SaveTool", "CopyTool", "MeasuringTool", "ZoomInTool", "ZoomOutTool",
                          "ShiftPictureTool", "RestoreTool", "CostLinePointerTool", "CostLineQueryTool"})
    EXPECT_TRUE(frame->TheMainToolBar->Button(key)->isEnabled()) << key;
  EXPECT_FALSE(frame->MenuItem("CloseMenu")->isEnabled());
  EXPECT_TRUE(frame->MenuItem("SaveAsMenu")->isEnabled());
}

TEST_F(MainFormSiteTest, CurrentSiteBoundariesFollowProjectKindGoalAnalysisAndMedium) {
  // Three separate objects, so comparing pointers is enough to tell which source was chosen. The
  // extents themselves need no values.
  auto user = std::make_shared<clsDataSpatialExtent>();
  auto marssim = std::make_shared<clsDataSpatialExtent>();
  auto result = std::make_shared<clsDataSpatialExtent>();
  clsMARSSIMSampleDesign design;
  design.setSiteBoundaries(marssim);
  clsResult stored;
  stored.setDataExtent(result);
  enum Expect { User, Marssim, Result };
  struct Case {
    long kind, goal;
    bool locked;
    long analysis, medium;
    Expect expect;
  } cases[] = {
      // A site without data: only the MARSSIM design goal with a locked design uses the
      // design's boundaries.
      {2, 18, true, 1, 0, User},
      {2, 27, false, 1, 0, User},
      {2, 27, true, 1, 0, Marssim},
      {2, 27, true, 5, 10, Marssim},
      // Data: the MARSSIM data analysis for every medium, then the results gallery.
      {1, 7, true, 5, 2, Marssim},
      {1, 7, false, 5, 10, Marssim},
      {1, 7, false, 1, 10, Result},
      {1, 27, true, 1, 2, User},
      {1, 7, false, 6, 10, Result},
  };
  // These objects are shared by all cases. That works because each pass sets every input again, so
  // nothing is left from the case before.
  clsSelectionState selection;
  clsMediaData media;
  clsAnalysisTypes analyses;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.goal) + "/" + std::to_string(c.analysis) +
                 "/" + std::to_string(c.medium));
    selection.setInterview(c.goal);
    design.setMARSSIMDesignWasLocked(c.locked);
    analyses.setSelectedAnalysis(c.analysis);
    media.setMediaId(c.medium);
    std::shared_ptr<clsDataSpatialExtent> current;
    // Starts as the opposite of the expected value, so the check fails if the call does not write
    // the flag.
    bool userInEffect = c.expect != User;
    frame->DetermineCurrentSiteBoundaries(c.kind, selection, media, analyses, user, &stored, &design, current,
                                          userInEffect);
    const auto &expected = c.expect == User ? user : c.expect == Marssim ? marssim : result;
    EXPECT_EQ(current, expected);
    EXPECT_EQ(userInEffect, c.expect == User);
  }
  // The analyst's own boundaries are the same object: a later edit shows through.
  std::shared_ptr<clsDataSpatialExtent> current;
  bool userInEffect = false;
  // Medium 2 with analysis 1 on a project with data leads to the analyst's own boundaries, the
  // outcome needed for the identity check that follows.
  media.setMediaId(2);
  analyses.setSelectedAnalysis(1);
  frame->DetermineCurrentSiteBoundaries(1, selection, media, analyses, user, &stored, &design, current,
                                        userInEffect);
  user->setEastingMaximum(1234);
  EXPECT_DOUBLE_EQ(current->EastingMaximum(), 1234);
  // Without a stored result or a design there are no boundaries, and the flag stays off.
  for (long analysis : {5L, 1L}) {
    // With medium 10, analysis 5 led to the design's boundaries and analysis 1 to the stored
    // result's in the cases above. With both passed as null, each path is tried with nothing to
    // return.
    analyses.setSelectedAnalysis(analysis);
    media.setMediaId(10);
    userInEffect = true;
    frame->DetermineCurrentSiteBoundaries(1, selection, media, analyses, user, nullptr, nullptr, current,
                                          userInEffect);
    // The pointer still held the analyst's boundaries from the step before, so finding null proves
    // that the call clears it and does not just leave it alone.
    EXPECT_EQ(current, nullptr);
    EXPECT_FALSE(userInEffect);
  }
}

TEST_F(MainFormSiteTest, SiteScaleWarningOnlyForTheSiteScaleRemedialMap) {
  // Content 10 is needed for the warning, but not enough: scales 2 and 0 both warn and scale 1
  // does not.
  struct Case {
    long scale, content;
    bool warned;
  } cases[] = {{2, 10, true}, {0, 10, true}, {1, 10, false}, {2, 9, false}, {2, 11, false}, {1, 1, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + "/" + std::to_string(c.content));
    // Drops the prompts of the case before, since the count below is meant for one call only.
    responder.clear();
    kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(c.scale);
    glPictureContent = c.content;
    frame->SiteScaleWarningDueToSpaceDefinitionChange();
    // An assertion, because the code after it reads the first prompt and must not do so when there
    // is none.
    ASSERT_EQ(responder.prompts().size(), c.warned ? 1u : 0u);
    if (!c.warned)
      continue;
    const forms::PromptRequest warning = responder.prompts()[0]; // prompts() gives a copy
    EXPECT_EQ(
        warning.text,
        "Warning! By changing the polygonal view or turning it off, the site scale decision framework "
        "results "
        "may not reflect the blocks needed to be remediated within the new region. If you are turning a "
        "polygon on it will simply trim off the results of the previous application. You must reapply the "
        "remedial map with the new polygon in place to obtain the results for the new region.");
    EXPECT_EQ(warning.icon, forms::vbCritical);
    EXPECT_EQ(warning.buttons, forms::vbOKOnly);
    EXPECT_EQ(warning.title, "WARNING!");
  }
}

TEST_F(MainFormSiteTest, LayerDesignIsChosenByItsExactNameOnly) {
  // "Five Layers" is in the list twice, and position 2, counted from 0, shows that the first one
  // wins. Other letter case, a trailing blank or an unknown name leaves the list at 0 without a
  // click, and so does naming the entry already selected.
  struct Case {
    std::string name;
    int position, clicks;
  } cases[] = {{"Five Layers", 2, 1},
               {"five layers", 0, 0},
               {"Surface Only", 0, 0},
               {"Nothing", 0, 0},
               {"Five Layers ", 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    forms::FormsComboBox list;
    for (const char *design : {"Surface Only", "Two Layers", "Five Layers", "Five Layers"})
      list.AddItem(design);
    list.SetListIndex(0);
    int clicks = 0;
    // Connected after the starting selection is made, so a click raised by that selection is not
    // counted and the number belongs to the call alone.
    QObject::connect(&list, &forms::FormsComboBox::Click, [&] { ++clicks; });
    frame->ManuallySwitchLayerDesign(list, c.name);
    EXPECT_EQ(list.ListIndex(), c.position);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(MainFormSiteTest, PooledCrossingIsTrueOnlyBetweenAContaminantAndAPooledEntry) {
  const long n = 5;
  // Both loops run from 1 to 16 with n at 5, which covers every ordered pair within and across the
  // two groups, 256 in all.
  for (long current = 1; current <= n + 11; ++current)
    for (long previous = 1; previous <= n + 11; ++previous) {
      // Independent statement of the rule: one side among the contaminants, the other
      // among the pooled entries.
      const bool expected = (current <= n && previous > n) || (previous <= n && current > n);
      EXPECT_EQ(frame->RepopulateSampleDesignBox(current, previous, n), expected)
          << current << "/" << previous;
    }
  // The edge between the groups lies between n and n + 1: 5 with 6 crosses it, while 6 with 7 and
  // 6 with itself stay on the pooled side.
  EXPECT_TRUE(frame->RepopulateSampleDesignBox(n, n + 1, n));
  EXPECT_FALSE(frame->RepopulateSampleDesignBox(n + 1, n + 2, n));
  EXPECT_FALSE(frame->RepopulateSampleDesignBox(n + 1, n + 1, n));
}

} // namespace
