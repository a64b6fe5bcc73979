/*
 * Exercises the step form that holds the variogram directions and the correlation model, against
 * session records that the fixture installs. Text goes into the grids, combos and nugget box; the
 * Check methods accept it or refuse it with a prompt, the Load methods store it in a variography
 * cutoff, and the FillIn methods show a cutoff again. In a cutoff, -999 stands for a value not
 * given. Most tests call SetupConeForm first, because it fills the combos and the index table that
 * the other calls take. Session, global flags and picture dispatcher are shared state, set before
 * each test.
 */
#include "main/ui/frmStepCorrelationModeling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsVariographySet.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/estimation/VariogramFit.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/RefusedStepBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Format.h"

using namespace modGlobalVariables;

namespace {

// Records the pictures asked for; "fits" a model into the current cutoff as the variogram
// picture of an autofit does.
class DispatcherFake : public plot::PictureDispatcher {
public:
  // Notes gbAutoFitInProgress at the moment of the call, because the form has cleared the flag
  // again by the time its click handler returns; a test looking afterwards would see only false.
  void InitiateMajorMappingFunctions(long content) override {
    contents.push_back(content);
    autofitFlags.push_back(gbAutoFitInProgress);
    if (gbAutoFitInProgress && fittedRange > 0) {
      // The result goes into the set keyed "1", the contaminant the fixture makes current, at the
      // cutoff the session has selected, so the form finds it when it shows that cutoff again.
      clsVariographyCutoff &cutoff = kova::CurrentSession().Records().variographySets->Item("1")->Cutoff(
          kova::CurrentSession().Settings().cutoffIndex);
      cutoff.Nugget = 0.3;
      // Structure 2 shows as "Exponential": the index table for ordinary media is {0, 1, 2, 3},
      // over the items Not Used, Spherical, Exponential, Gaussian.
      cutoff.CorrelationFirst.StructureID = 2;
      cutoff.CorrelationFirst.MajorRange = fittedRange;
    }
  }
  // This request and the printer one are neither acted on nor recorded, so no test can tell
  // whether they were made.
  void MasterGraphControl() override {}
  void MasterGraphControlOnThePrinter(bool) override {}
  // Grows in step with autofitFlags, one entry for each request, so equal positions in the two
  // describe the same request.
  std::vector<long> contents;
  std::vector<bool> autofitFlags;
  // At 0 the fake only records. A positive value becomes the major range of the model it "fits"
  // during an autofit.
  double fittedRange = 0;
};

// Gives each test three variography sets keyed "1" to "3", media id 2 and a current contaminant 1.
// The form is a member and so is built before SetUp runs; whatever depends on the prepared session
// has to reach it through a later call such as SetupConeForm.
class CorrelationStepTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The old records are saved before they are replaced: the shared pointers keep them alive
    // until TearDown puts them back.
    mSavedSets = kova::CurrentSession().Records().variographySets;
    mSavedMedia = kova::CurrentSession().Records().mediaData;
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    for (long c = 1; c <= 3; ++c)
      kova::CurrentSession().Records().variographySets->Add(std::to_string(c),
                                                            std::make_shared<clsVariographySet>());
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    // Two contaminants but three sets: number 3 lies beyond the count, which makes it a pooled
    // entry.
    kova::CurrentSession().Contaminants().count = 2;
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Settings().cutoffIndex = 0;
    // These flags are global and outlive a test, so each test starts from known values. With
    // gbProjectIsLoading left true, for one, the picture buttons would ask for nothing.
    gbAutoFitInProgress = false;
    gbStepParametersOK = true;
    modGlobalizedRoutines::gbProjectIsLoading = false;
    mPreviousDispatcher = plot::SetPictureDispatcher(&dispatcher);
  }
  void TearDown() override {
    // The dispatcher is a member of this fixture and dies with it, so a pointer left behind would
    // dangle.
    plot::SetPictureDispatcher(nullptr);
    kova::CurrentSession().Records().variographySets = mSavedSets;
    kova::CurrentSession().Records().mediaData = mSavedMedia;
    kova::CurrentSession().SetCurrentContaminant(0);
    kova::CurrentSession().Contaminants().count = 0;
  }
  // Takes the contaminant number, which is the key as text, and gives a reference to the set in
  // the session's records. A change made through it is therefore what the form reads next.
  clsVariographySet &Set(long c = 1) {
    return *kova::CurrentSession().Records().variographySets->Item(std::to_string(c));
  }
  // A cell without an item and a cell with empty text both give an empty string, so a test cannot
  // tell the two apart through this.
  QString Cone(int row, int column) const {
    const QTableWidgetItem *item = form.ConeGrid()->item(row, column);
    return item ? item->text() : QString();
  }
  // Puts in a new item, which the grid then owns, deleting the former one. The new item has
  // default flags, so a read-only mark on the old cell is gone and even cells closed to the
  // analyst can be filled.
  void SetCone(int row, int column, const QString &text) {
    form.ConeGrid()->setItem(row, column, new QTableWidgetItem(text));
  }
  // Replaces the item as SetCone does. The test that has to imitate an edit in place goes through
  // the grid's model instead.
  void SetModel(int row, int column, const QString &text) {
    form.ModelGrid()->setItem(row, column, new QTableWidgetItem(text));
  }
  QString Model(int row, int column) const {
    const QTableWidgetItem *item = form.ModelGrid()->item(row, column);
    return item ? item->text() : QString();
  }
  // Controls are found by name at run time, so renaming one in the form shows up when the tests
  // run and not when they are compiled.
  forms::FormsComboBox *Combo(const char *name) const { return form.ctlAs<forms::FormsComboBox>(name); }
  QStringList Items(const char *name) const {
    QStringList items;
    for (int i = 0; i < Combo(name)->count(); ++i)
      items << Combo(name)->itemText(i);
    return items;
  }
  // A complete horizontal major column "EW": 4 lags of 10, tolerance 5, angle 0, tolerance 22.5,
  // band 100.
  void TypeMajorColumn() {
    // From the top: direction, caption, number of lags, lag distance, lag tolerance, angle, angle
    // tolerance, bandwidth. The vertical rows 8 to 10 are left as they are, so a test that needs
    // them empty or filled has to see to that itself.
    const char *cells[] = {"Major", "EW", "4", "10", "5", "0", "22.5", "100"};
    for (int r = 0; r < 8; ++r)
      SetCone(r, 1, cells[r]);
  }
  void TypeFirstStructure(const char *minor = "40") {
    // From the top: major range, minor range, horizontal angle, contribution, Z angle, Z range,
    // rotation. The default minor range of 40 stays below the major range of 60, since the check
    // refuses a larger one.
    const char *cells[] = {"60", minor, "30", "1", "0", "5", "0"};
    for (int r = 0; r < 7; ++r)
      SetModel(r, 1, cells[r]);
  }

  // The order of these members matters: they are built top down and destroyed bottom up, so the
  // responder is in place before the form is built and stays until the form is gone.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  DispatcherFake dispatcher;
  frmStepCorrelationModeling form;

private:
  std::shared_ptr<colVariographySets> mSavedSets;
  std::shared_ptr<clsMediaData> mSavedMedia;
  plot::PictureDispatcher *mPreviousDispatcher = nullptr;
};

TEST_F(CorrelationStepTest, SetUpListsTheCutoffsAndShowsTheStandardVariogram) {
  // Added out of order on purpose: the combo has to list them ascending, 0.5, 1, 10, after the
  // standard entry.
  for (double value : {10.0, 0.5, 1.0}) {
    clsVariographyCutoff cutoff;
    cutoff.ReSetClass(-999, true);
    cutoff.Cutoff = value;
    Set().AddCutoff(cutoff);
  }
  // An index left over from earlier work. Setting up the form must bring both the session and the
  // combo back to 0.
  kova::CurrentSession().Settings().cutoffIndex = 2;
  form.SetupConeForm();
  EXPECT_EQ(Items("cmbCutoff"), (QStringList{"Standard", "IC = 0.5", "IC = 1", "IC = 10"}));
  EXPECT_EQ(Combo("cmbCutoff")->currentIndex(), 0);
  EXPECT_EQ(kova::CurrentSession().Settings().cutoffIndex, 0);
  EXPECT_EQ(Items("cmbDirection"), (QStringList{"Major", "Minor", "Both", "Nothing"}));
  EXPECT_EQ(Combo("cmbDirection")->currentText(), "Major");
  EXPECT_EQ(Items("cmbFirstCorrelationModel"),
            (QStringList{"Not Used", "Spherical", "Exponential", "Gaussian"}));
  // The table leads from a combo position to the structure id stored in a cutoff. With every model
  // offered the two are equal; for Geobayesian data they are not.
  EXPECT_EQ(galCorrelationModelOfComboIndex, (std::vector<long>{0, 1, 2, 3}));
  EXPECT_EQ(Cone(0, 1), "Major");
  EXPECT_EQ(Cone(0, 2), "Minor");
  EXPECT_EQ(Cone(3, 0), "Lag Distance");
  EXPECT_EQ(Model(6, 0), "Rotation");
  // Labels and the direction names are not edited by the analyst; the vertical rows are.
  EXPECT_FALSE(form.ConeGrid()->item(0, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(form.ConeGrid()->item(9, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(form.ConeGrid()->item(9, 2)->flags() & Qt::ItemIsEditable);
}

TEST_F(CorrelationStepTest, PooledEntryAndGeobayesianDataShowWhatTheyMayUse) {
  Set(1).Cutoff(0).Nugget = 0.4;
  form.SetupConeForm();
  EXPECT_EQ(form.ctlAs<QLineEdit>("txtNugget")->text(), "0.4");
  // The form keeps its row labels for such an entry but shows none of its values, not even the
  // names of the directions.
  kova::CurrentSession().SetCurrentContaminant(3); // a pooled entry
  form.SetupConeForm();
  EXPECT_TRUE(form.ctlAs<QLineEdit>("txtNugget")->text().isEmpty());
  EXPECT_TRUE(Cone(0, 1).isEmpty());
  EXPECT_EQ(Cone(0, 0), "Name");

  kova::CurrentSession().SetCurrentContaminant(1);
  kova::CurrentSession().Records().mediaData->setMediaId(8);
  Set(1).Cutoff(0).CorrelationFirst.StructureID = 1; // not offered for Geobayesian data
  form.SetupConeForm();
  EXPECT_EQ(Items("cmbFirstCorrelationModel"), (QStringList{"Not Used", "Exponential"}));
  EXPECT_EQ(Items("cmbSecondCorrelationModel"), QStringList{"Not Used"});
  // With Spherical left out, combo position 1 means structure 2. Code that stored the position as
  // the id would turn Exponential into Spherical.
  EXPECT_EQ(galCorrelationModelOfComboIndex, (std::vector<long>{0, 2}));
  EXPECT_EQ(Combo("cmbFirstCorrelationModel")->currentText(), "Not Used");
  // The held structure 1 has no entry in this combo, so "Not Used" is shown. Storing the form then
  // writes that choice back, and the 1 becomes -999.
  form.LoadCorrelationModelParameters(Set(1).Cutoff(0), false, galCorrelationModelOfComboIndex);
  EXPECT_EQ(Set(1).Cutoff(0).CorrelationFirst.StructureID, -999);
}

TEST_F(CorrelationStepTest, DirectionChoiceFollowsTheDirectionsInUse) {
  struct Case {
    bool major, minor;
    const char *shown;
    bool roseEnabled;
  } cases[] = {{true, true, "Both", false}, {false, true, "Minor", true}, {true, false, "Major", true}};
  for (const Case &c : cases) {
    Set().Cutoff(0).Major.Parameterized = c.major;
    Set().Cutoff(0).Minor.Parameterized = c.minor;
    form.SetupConeForm();
    EXPECT_EQ(Combo("cmbDirection")->currentText(), c.shown);
    // The rose button needs exactly one direction: it is off for Both here and for Nothing further
    // down.
    EXPECT_EQ(form.ctlAs<QAbstractButton>("cmdRose")->isEnabled(), c.roseEnabled) << c.shown;
  }
  // Neither in use: the choice stays as it was.
  Combo("cmbDirection")->SetListIndex(3);
  Set().Cutoff(0).Major.Parameterized = false;
  Set().Cutoff(0).Minor.Parameterized = false;
  form.FillInConeForm(0, galCorrelationModelOfComboIndex, Set());
  EXPECT_EQ(Combo("cmbDirection")->currentText(), "Nothing");
  EXPECT_FALSE(form.ctlAs<QAbstractButton>("cmdRose")->isEnabled());
}

// The choice a cutoff holds shows as it was made, whatever directions are in use: a project
// opened again has none in use until its first picture, and a chosen direction may lack a value.
TEST_F(CorrelationStepTest, TheChoiceACutoffHoldsIsShownAsItWasMade) {
  // held counts as the combo does: 0 Major, 1 Minor, 2 Both, 3 Nothing. From 1 to 3 it wins over
  // the flags, so {3, true, true} shows "Nothing". At 0 the flags still decide: {0, false, true}
  // shows "Minor", and without a flag "Major" is left.
  struct Case {
    long held;
    bool major, minor;
    const char *shown;
  } cases[] = {{2, false, false, "Both"}, {1, false, false, "Minor"}, {3, false, false, "Nothing"},
               {2, true, false, "Both"},  {3, true, true, "Nothing"}, {0, false, true, "Minor"},
               {0, false, false, "Major"}};
  for (const Case &c : cases) {
    Set().Cutoff(0).DirectionIndex = c.held;
    Set().Cutoff(0).Major.Parameterized = c.major;
    Set().Cutoff(0).Minor.Parameterized = c.minor;
    form.SetupConeForm();
    EXPECT_EQ(Combo("cmbDirection")->currentText(), c.shown) << c.held << " " << c.major << " " << c.minor;
  }
}

TEST_F(CorrelationStepTest, ConeFormChecksNameTheFirstFaultOfTheChosenDirection) {
  // Each case changes one cell of a form whose major column is complete. The check stops at the
  // first fault, so one prompt at most is expected, and the limits are tested on both sides: 180
  // degrees passes, 181 does not.
  struct Case {
    const char *what;
    // direction is a position in cmbDirection; row and column name the cell that receives value.
    int direction, row, column;
    const char *value;
    // Rows 8 to 10 are checked only when this is true: a dip of 10 passes in 2D and is refused in
    // 3D.
    bool threeD;
    const char *message; // empty: passes
    // The cell the refusal notes, when it is not the one changed.
    int refusedRow = -1, refusedColumn = -1;
  } cases[] = {
      {"caption empty", 0, 1, 1, "", false, "You must provide a descriptive name for major direction."},
      {"caption of blanks", 0, 1, 1, "   ", false,
       "You must provide a descriptive name for major direction."},
      {"lags empty", 0, 2, 1, "", false, "You must provide a valid number of lags for major direction."},
      {"lags not whole", 0, 2, 1, "2.5", false,
       "You must provide a valid number of lags for major direction."},
      {"lags zero", 0, 2, 1, "0", false, "You must provide a valid number of lags for major direction."},
      {"lags at the limit", 0, 2, 1, "10000", false, ""},
      {"lags above the limit", 0, 2, 1, "10000000", false,
       "The number of lags must not be more than 10000 for major direction."},
      {"lag tolerance above distance", 0, 4, 1, "10.5", false,
       "Lag tolerance must be less than or equal to lag distance for major direction."},
      {"lag tolerance equal to distance", 0, 4, 1, "10", false, ""},
      {"angle 180", 0, 5, 1, "180", false, ""},
      {"angle 181", 0, 5, 1, "181", false, "Angle must be between 0 and 180 degrees for major direction."},
      {"angle tolerance 0", 0, 6, 1, "0", false,
       "You must provide a valid angle tolerance for major direction."},
      {"angle tolerance 90", 0, 6, 1, "90", false, ""},
      {"angle tolerance 91", 0, 6, 1, "91", false,
       "Angle tolerance must be between 0 and 90 degrees for major direction. Entering 90 degrees produces "
       "an "
       "omnidirectional variogram."},
      {"band empty", 0, 7, 1, "", false, "You must provide a valid angle bandwidth for major direction."},
      {"2D ignores a bad dip", 0, 8, 1, "10", false, ""},
      {"3D dip 10", 0, 8, 1, "10", true, "The Dip must be between 0 and -180 degrees.  Zero is horizontal."},
      {"3D dip -180", 0, 8, 1, "-180", true, ""},
      {"3D dip tolerance 91", 0, 9, 1, "91", true,
       "Z tolerance must be between 0 and 90 degrees for major direction. Entering 90 degrees produces an "
       "omnidirectional variogram."},
      {"3D zero band", 0, 10, 1, "0", true, "You must provide a valid ZBand for major direction."},
      {"minor column empty", 2, 3, 1, "10", false, "You must provide a descriptive name for minor direction.",
       1, 2},
      {"minor column named, no lags", 2, 1, 2, "NS", false,
       "You must provide a valid number of lags for minor direction.", 2, 2},
      {"nothing chosen checks nothing", 3, 2, 1, "x", true, ""},
      {"minor only: the major column is not read", 1, 2, 1, "x", false,
       "You must provide a descriptive name for minor direction.", 1, 2},
  };
  form.SetupConeForm();
  for (const Case &c : cases) {
    // All cases share one form, so both columns are written afresh. A bad cell left from the case
    // before could be refused ahead of the fault under test.
    TypeMajorColumn();
    // Dip and dip tolerance 0 and a band of 5 are valid in 3D, so the vertical rows pass unless
    // the case changes them. The band cannot be 0 as well, because a zero band is refused.
    for (int r : {8, 9, 10})
      SetCone(r, 1, r == 10 ? "5" : "0");
    for (int r = 1; r <= 10; ++r)
      SetCone(r, 2, QString());
    // Goes in last, over the valid values. The case "minor column empty" writes the 10 that is
    // already there: the major column stays complete, and the blank minor caption is the first
    // fault.
    SetCone(c.row, c.column, c.value);
    Combo("cmbDirection")->SetListIndex(c.direction);
    // Cleared right before the check, so the prompts compared below are those of this case alone.
    responder.clear();
    bool ok = false;
    form.CheckConeForm(c.threeD, ok);
    const bool passes = std::string(c.message).empty();
    EXPECT_EQ(ok, passes) << c.what;
    EXPECT_EQ(responder.promptTexts(), passes ? QStringList{} : QStringList{c.message}) << c.what;
    if (passes)
      continue;
    // The refusal notes its cell, which the panel brings on screen.
    EXPECT_EQ(refusedstepbox::Box(), form.ConeGrid()) << c.what;
    // Moved to the corner first, so that finding the refused cell current afterwards proves
    // FocusTheBox went there.
    form.ConeGrid()->setCurrentCell(0, 0);
    refusedstepbox::FocusTheBox();
    EXPECT_EQ(form.ConeGrid()->currentRow(), c.refusedRow < 0 ? c.row : c.refusedRow) << c.what;
    EXPECT_EQ(form.ConeGrid()->currentColumn(), c.refusedColumn < 0 ? c.column : c.refusedColumn) << c.what;
  }
}

TEST_F(CorrelationStepTest, StoringTheConeFormRoundsLagsAndMarksCompleteDirections) {
  form.SetupConeForm();
  TypeMajorColumn();
  SetCone(1, 1, "North");
  // The caption in row 1 is empty, yet the minor direction counts as complete below: a missing
  // name is refused by CheckConeForm but does not keep a direction from being parameterized.
  const char *minor[] = {"Minor", "", "3.5", "8", "4", "90", "22.5", "50", "-30", "10", "7"};
  for (int r = 0; r < 11; ++r)
    SetCone(r, 2, minor[r]);
  SetCone(2, 1, "2.5");
  Combo("cmbDirection")->SetListIndex(2);
  clsVariographyCutoff &cutoff = Set().Cutoff(0);
  form.LoadVariographyParameters(cutoff, false);
  // Halves go to the even neighbour and not always up: 2.5 lags become 2, while 3.5 become 4.
  EXPECT_EQ(cutoff.Major.LagNumber, 2);
  EXPECT_EQ(cutoff.Minor.LagNumber, 4);
  EXPECT_EQ(cutoff.Major.Caption, "North");
  EXPECT_EQ(cutoff.Major.ZAngle, -999); // empty vertical cells of the major direction
  // Data in one plane: the minor column keeps its vertical cells as shown, as the major does.
  EXPECT_EQ(cutoff.Minor.ZAngle, -30);
  EXPECT_EQ(cutoff.Minor.ZAngleTolerance, 10);
  EXPECT_EQ(cutoff.Minor.ZBandwidth, 7);
  EXPECT_TRUE(cutoff.Major.Parameterized);
  EXPECT_TRUE(cutoff.Minor.Parameterized);
  // Showing the stored cutoff replaces the typed text, so the 2.5 in the grid turns into the 2
  // that was stored.
  form.FillInConeForm(0, galCorrelationModelOfComboIndex, Set());
  EXPECT_EQ(Cone(10, 2), "7");
  EXPECT_EQ(Cone(2, 1), "2");
  // Emptied, they are not given; the direction stays complete without them.
  for (int r : {8, 9, 10})
    SetCone(r, 2, QString());
  form.LoadVariographyParameters(cutoff, false);
  EXPECT_EQ(cutoff.Minor.ZAngle, -999);
  EXPECT_EQ(cutoff.Minor.ZAngleTolerance, -999);
  EXPECT_EQ(cutoff.Minor.ZBandwidth, -999);
  EXPECT_TRUE(cutoff.Minor.Parameterized);
  form.FillInConeForm(0, galCorrelationModelOfComboIndex, Set());
  EXPECT_EQ(Cone(10, 2), "");

  // In 3D the major direction needs its vertical values.
  SetCone(8, 2, "-30");
  SetCone(9, 2, "10");
  SetCone(10, 2, "7");
  form.LoadVariographyParameters(cutoff, true);
  // The same major column was complete in the 2D calls above. Its cells have not changed, only the
  // second argument.
  EXPECT_FALSE(cutoff.Major.Parameterized);
  EXPECT_TRUE(cutoff.Minor.Parameterized);
  EXPECT_EQ(cutoff.Minor.ZAngle, -30);

  // Only a chosen direction is marked. Both columns are complete for 2D in each round, yet item 0
  // leaves Minor unmarked and item 3 leaves both so.
  struct Choice {
    int item;
    bool major, minor;
  } choices[] = {{0, true, false}, {1, false, true}, {3, false, false}};
  for (const Choice &c : choices) {
    Combo("cmbDirection")->SetListIndex(c.item);
    form.LoadVariographyParameters(cutoff, false);
    EXPECT_EQ(cutoff.Major.Parameterized, c.major) << c.item;
    EXPECT_EQ(cutoff.Minor.Parameterized, c.minor) << c.item;
  }
}

TEST_F(CorrelationStepTest, ModelChecksNameTheFirstFault) {
  // first and second are combo positions, with 0 for "Not Used", and row, column and value change
  // one cell of the model grid. With neither structure chosen nothing is checked, so even an empty
  // nugget passes in the first case.
  struct Case {
    const char *what;
    int first, second;
    const char *nugget;
    int row, column;
    const char *value;
    const char *message;
  } cases[] = {
      {"nothing chosen, empty nugget", 0, 0, "", 0, 1, "", ""},
      {"empty nugget", 1, 0, "", 0, 1, "60", "You must enter a nugget value for the correlation model."},
      {"text nugget", 1, 0, "a", 0, 1, "60",
       "You must enter a numerical nugget value for the correlation model."},
      {"negative nugget", 1, 0, "-0.1", 0, 1, "60",
       "Nugget values must be greater than zero for the correlation model."},
      {"nugget 0", 1, 0, "0", 0, 1, "60", ""},
      {"minor equal to major", 1, 0, "0", 1, 1, "60", ""},
      {"minor above major", 1, 0, "0", 1, 1, "61",
       "Minor range must be less than or equal to major range for a given model."},
      {"major zero", 1, 0, "0", 0, 1, "0", "Major range for correlation model must be greater than zero."},
      {"angle 181", 1, 0, "0", 2, 1, "181", "Correlation model angles must be between 0 and 180 degrees."},
      {"angle 180", 1, 0, "0", 2, 1, "180", ""},
      {"Z angle 5", 1, 0, "0", 4, 1, "5", "Correlation model Z angles must be between 0 and -180 degrees."},
      {"Z angle -180", 1, 0, "0", 4, 1, "-180", ""},
      {"empty Z angle (2D too)", 1, 0, "0", 4, 1, "",
       "There is an empty value for correlation model parameter Z Angle."},
      {"rotation text", 1, 0, "0", 6, 1, "r",
       "There is a non-numeric value for correlation model parameter Rotation."},
      {"only the second chosen: column 1 not read", 0, 2, "0", 0, 1, "x",
       "Empty value for correlation model major range."},
  };
  form.SetupConeForm();
  for (const Case &c : cases) {
    // Column 1 is made valid and column 2 blank before the change. In the last case only the
    // second structure is chosen, so its blank major range is refused and the x in column 1 is
    // never reached.
    TypeFirstStructure();
    for (int r = 0; r < 7; ++r)
      SetModel(r, 2, QString());
    SetModel(c.row, c.column, c.value);
    form.ctlAs<QLineEdit>("txtNugget")->setText(c.nugget);
    Combo("cmbFirstCorrelationModel")->SetListIndex(c.first);
    Combo("cmbSecondCorrelationModel")->SetListIndex(c.second);
    responder.clear();
    clsErrorReport errors;
    // A marker: a check that passes leaves it alone, a refusal replaces it and sets the id to -1.
    errors.setErrorLocation("CheckForm");
    bool ok = false;
    // The 2D check still reads the Z cells of a chosen structure, which is why an empty Z angle
    // and a Z angle of 5 are refused here.
    form.CheckCorrelationModelParameters(ok, false, errors);
    const bool passes = std::string(c.message).empty();
    EXPECT_EQ(ok, passes) << c.what;
    EXPECT_EQ(responder.promptTexts(), passes ? QStringList{} : QStringList{c.message}) << c.what;
    EXPECT_EQ(errors.ErrorID(), passes ? 0 : -1) << c.what;
    EXPECT_EQ(errors.ErrorLocation() == "CheckForm", passes) << c.what;
  }
}

TEST_F(CorrelationStepTest, ModelTravelsBetweenFormAndCutoff) {
  form.SetupConeForm();
  TypeFirstStructure();
  SetModel(0, 2, "80");
  form.ctlAs<QLineEdit>("txtNugget")->setText("0.25");
  Combo("cmbFirstCorrelationModel")->SetListIndex(3);
  Combo("cmbSecondCorrelationModel")->SetListIndex(0);
  clsVariographyCutoff &cutoff = Set().Cutoff(0);
  // The true passed here comes out as ThreeDimensionalModel below, and combo position 3 is led
  // through the index table to structure 3.
  form.LoadCorrelationModelParameters(cutoff, true, galCorrelationModelOfComboIndex);
  EXPECT_EQ(cutoff.Nugget, 0.25);
  EXPECT_EQ(cutoff.CorrelationFirst.StructureID, 3);
  EXPECT_EQ(cutoff.CorrelationFirst.MajorRange, 60);
  EXPECT_EQ(cutoff.CorrelationFirst.MinorRange, 40);
  EXPECT_EQ(cutoff.CorrelationFirst.HorizontalAngle, 30);
  EXPECT_EQ(cutoff.CorrelationFirst.Contribution, 1);
  EXPECT_EQ(cutoff.CorrelationFirst.ZRange, 5);
  EXPECT_TRUE(cutoff.CorrelationFirst.ThreeDimensionalModel);
  // "Not Used" marks the structure unused; its typed values are kept.
  EXPECT_EQ(cutoff.CorrelationSecond.StructureID, -999);
  EXPECT_EQ(cutoff.CorrelationSecond.MajorRange, 80);
  EXPECT_EQ(cutoff.CorrelationSecond.MinorRange, -999);

  // Filling in the untouched cutoff of set 2 empties the form first, so the 60, 80 and 0.25
  // expected next can only come from the cutoff and not from the text typed above.
  form.FillInCorrelationModelParameters(Set(2).Cutoff(0), galCorrelationModelOfComboIndex);
  EXPECT_TRUE(Model(0, 1).isEmpty());
  EXPECT_TRUE(form.ctlAs<QLineEdit>("txtNugget")->text().isEmpty());
  form.FillInCorrelationModelParameters(cutoff, galCorrelationModelOfComboIndex);
  EXPECT_EQ(Model(0, 1), "60");
  EXPECT_EQ(Model(0, 2), "80");
  EXPECT_EQ(Combo("cmbFirstCorrelationModel")->currentText(), "Gaussian");
  EXPECT_EQ(Combo("cmbSecondCorrelationModel")->currentText(), "Not Used");
  EXPECT_EQ(form.ctlAs<QLineEdit>("txtNugget")->text(), "0.25");
}

// A structure in use with its Rotation left empty is rotated by 0, like every model the
// program fits: storing the form, checking it and showing a stored model put 0 in the cell.
// A structure not in use keeps its empty cell.
TEST_F(CorrelationStepTest, AnEmptyRotationOfAStructureInUseIsZeroAndShowsZero) {
  form.SetupConeForm();
  const char *cells[] = {"80", "20", "120", "0.5", "-10", "2", ""};
  // The same cells are stored twice. With the second structure chosen its empty rotation becomes 0
  // in the cutoff and in the cell; with "Not Used" it stays -999 and the cell stays empty.
  for (const bool secondInUse : {true, false}) {
    TypeFirstStructure();
    SetModel(6, 1, "");
    for (int r = 0; r < 7; ++r)
      SetModel(r, 2, cells[r]);
    form.ctlAs<QLineEdit>("txtNugget")->setText("0.25");
    Combo("cmbFirstCorrelationModel")->SetListIndex(1);
    Combo("cmbSecondCorrelationModel")->SetListIndex(secondInUse ? 1 : 0);
    clsVariographyCutoff &cutoff = Set().Cutoff(0);
    form.LoadCorrelationModelParameters(cutoff, true, galCorrelationModelOfComboIndex);
    EXPECT_EQ(cutoff.CorrelationFirst.RotationAboutMajorAxis, 0) << secondInUse;
    EXPECT_EQ(Model(6, 1), "0") << secondInUse;
    EXPECT_EQ(cutoff.CorrelationSecond.RotationAboutMajorAxis, secondInUse ? 0 : -999) << secondInUse;
    EXPECT_EQ(Model(6, 2), secondInUse ? "0" : "") << secondInUse;
  }

  // The check before the correlation plot takes the empty Rotation of a chosen structure as 0.
  for (const int column : {1, 2}) {
    TypeFirstStructure();
    for (int r = 0; r < 7; ++r)
      SetModel(r, 2, cells[r]);
    // In the first round both rotations are empty, since cells ends with an empty text. In the
    // second only column 2 is, as TypeFirstStructure has put a 0 in column 1.
    SetModel(6, column, "");
    Combo("cmbFirstCorrelationModel")->SetListIndex(1);
    Combo("cmbSecondCorrelationModel")->SetListIndex(1);
    responder.clear();
    clsErrorReport errors;
    bool ok = false;
    // The check does more than read: it writes the 0 into the empty rotation cell.
    form.CheckCorrelationModelParameters(ok, true, errors);
    EXPECT_TRUE(ok) << column << ": " << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(Model(6, column), "0") << column;
  }

  // A stored model whose Rotation is unset (an older project) shows the 0 it is kriged with.
  clsVariographyCutoff stored = Set().Cutoff(0);
  // The copy still has its first structure in use from the last store above, so its unset rotation
  // is shown as 0. The second is marked unused below and its cell must stay blank.
  stored.CorrelationFirst.RotationAboutMajorAxis = -999;
  stored.CorrelationSecond.RotationAboutMajorAxis = -999;
  stored.CorrelationSecond.StructureID = -999;
  form.FillInCorrelationModelParameters(stored, galCorrelationModelOfComboIndex);
  EXPECT_EQ(Model(6, 1), "0");
  EXPECT_EQ(Model(6, 2), "");
}

// The 0 shown for the Rotation a stored model lacks (an older project) is the program's: a store
// leaves the model without a rotation (the kriging reads it as 0); a rotation the analyst writes
// into the cell (also over the 0, or emptying it) is theirs.
TEST_F(CorrelationStepTest, TheZeroShownForARotationNeverGivenIsNotStored) {
  form.SetupConeForm();
  struct Case {
    const char *what;
    // -999 is a rotation never given, 30 one that was.
    double held;
    const char *written; // through the cell's editor; nullptr: untouched
    double stored;
  } cases[] = {
      {"never given, untouched", -999, nullptr, -999},
      {"never given, 15 written", -999, "15", 15},
      {"never given, emptied", -999, "", 0},
      {"given 30, untouched", 30, nullptr, 30},
      {"given 30, emptied", 30, "", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    clsVariographyCutoff stored = Set().Cutoff(0);
    stored.Nugget = 0.5;
    // Starts from a default structure, so nothing of the case before carries over into this one.
    stored.CorrelationFirst = {};
    stored.CorrelationFirst.StructureID = 1;
    stored.CorrelationFirst.MajorRange = 120;
    stored.CorrelationFirst.MinorRange = 80;
    stored.CorrelationFirst.HorizontalAngle = 30;
    stored.CorrelationFirst.Contribution = 2;
    stored.CorrelationFirst.RotationAboutMajorAxis = c.held;
    stored.CorrelationSecond.StructureID = -999;
    form.FillInCorrelationModelParameters(stored, galCorrelationModelOfComboIndex);
    EXPECT_EQ(Model(6, 1), c.held == -999 ? "0" : "30");
    if (c.written) {
      QAbstractItemModel *cells = form.ModelGrid()->model();
      // Changes the existing item through the model, the way an editor commits its text; SetModel
      // would swap in a new item. The text alone does not settle the result: the supplied 0 left
      // untouched is stored as -999, while a cell the analyst empties is stored as 0.
      cells->setData(cells->index(6, 1), QString(c.written), Qt::EditRole);
    }
    // A copy that already holds the rotation, as when the form is stored over the cutoff it was
    // filled from.
    clsVariographyCutoff read = stored;
    form.LoadCorrelationModelParameters(read, false, galCorrelationModelOfComboIndex);
    EXPECT_EQ(read.CorrelationFirst.RotationAboutMajorAxis, c.stored);
    EXPECT_EQ(read.CorrelationFirst.MajorRange, 120);
    EXPECT_EQ(read.CorrelationFirst.StructureID, 1);
  }
}

// A fitted model has numbers of fifteen digits: each cell shows its number in the width it
// has, and reading the form still takes every digit the cell holds.
TEST_F(CorrelationStepTest, AFittedModelsNumbersCanBeReadInTheirCellsAndAreReadBackWhole) {
  form.SetupConeForm();
  clsVariographyCutoff &fitted = Set().Cutoff(0);
  fitted.CorrelationFirst.StructureID = 1;
  fitted.CorrelationFirst.MajorRange = 111.80996403813321;
  fitted.CorrelationFirst.MinorRange = 111.80996403813321;
  fitted.CorrelationFirst.HorizontalAngle = 0;
  fitted.CorrelationFirst.Contribution = 0.77884383469593311;
  fitted.CorrelationFirst.RotationAboutMajorAxis = 1.0 / 3;
  form.FillInCorrelationModelParameters(fitted, galCorrelationModelOfComboIndex);
  QTableWidget *grid = form.ModelGrid();
  const QFontMetrics metrics(grid->font());
  // Seven significant digits with trailing zeros dropped: 111.80996 rounds to 111.8100 and is
  // drawn as 111.81.
  const std::pair<int, const char *> shown[] = {
      {0, "111.81"}, {1, "111.81"}, {3, "0.7788438"}, {6, "0.3333333"}};
  for (const auto &[row, text] : shown) {
    const QModelIndex cell = grid->model()->index(row, 1);
    // The short text exists only while a cell is drawn: displayText makes it from the cell's data,
    // and the data keeps its digits for reading the form.
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForIndex(cell));
    ASSERT_NE(delegate, nullptr);
    const QString drawn = delegate->displayText(cell.data(), QLocale());
    EXPECT_EQ(drawn, text) << row;
    // The text and the cell's margins (a few pixels each side) fit the column.
    EXPECT_LE(metrics.horizontalAdvance(drawn) + 8, grid->columnWidth(1)) << drawn.toStdString();
  }
  // Read into the cutoff of another set, so that equal values can only have travelled through the
  // form.
  clsVariographyCutoff &read = Set(2).Cutoff(0);
  form.LoadCorrelationModelParameters(read, false, galCorrelationModelOfComboIndex);
  // Every number comes back to the last bit: these three have 17 significant digits, which a
  // 15-digit text would round.
  EXPECT_EQ(read.CorrelationFirst.MajorRange, fitted.CorrelationFirst.MajorRange);
  EXPECT_EQ(read.CorrelationFirst.Contribution, fitted.CorrelationFirst.Contribution);
  EXPECT_EQ(read.CorrelationFirst.RotationAboutMajorAxis, fitted.CorrelationFirst.RotationAboutMajorAxis);
  // Guards the choice of value: if a 15-digit text gave the same double back, the exact
  // comparisons above would prove nothing.
  EXPECT_NE(std::stod(vbrt::GeneralNumber(fitted.CorrelationFirst.Contribution)),
            fitted.CorrelationFirst.Contribution);
}

// The room a text box has for its text: its contents less its text margins and the two
// pixels the box keeps free on each side.
int TextRoom(const QLineEdit &box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  // How much of the box its frame takes depends on the style, so the style is asked instead of
  // assuming a border width.
  const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
  return contents.width() - box.textMargins().left() - box.textMargins().right() - 2 * 2;
}

// A key pressed by the analyst in a box.
void Key(QLineEdit &box, Qt::Key key, QChar typed = {}) {
  // sendEvent delivers the press before it returns, so the box has its new text at once and needs
  // neither focus nor a shown window. Without typed the event carries no text, as for Delete.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed.isNull() ? QString() : QString(typed));
  QApplication::sendEvent(&box, &press);
}

// `value` with seven significant digits, read back.
double SevenDigits(double value) {
  // One digit before the point and six after it make seven: 136.01562014337961 becomes
  // 1.360156e+02 and is read back as 136.0156. The longest such text has 14 characters, so 40 are
  // ample.
  char text[40];
  std::snprintf(text, sizeof text, "%.6e", value);
  return std::stod(text);
}

// A fitted nugget has all the digits of a double: its box shows it in seven digits, as the
// model's cells do, and reading the form back gives the fitted nugget itself.
TEST_F(CorrelationStepTest, AFittedNuggetFitsItsBoxAndIsReadBackWhole) {
  form.SetupConeForm();
  QLineEdit *box = form.ctlAs<QLineEdit>("txtNugget");
  ASSERT_NE(box, nullptr);
  const QFontMetrics metrics(box->font());
  // The values cover both sides of the point and a number small enough to be shown with an
  // exponent; 0.25 has fewer than seven digits and must not be padded with zeros.
  const std::pair<double, const char *> cases[] = {{136.01562014337961, "136.0156"},
                                                   {5.9511866501749573, "5.951187"},
                                                   {1.0 / 3 * 1e-5, "3.333333E-06"},
                                                   {98765.432109876539, "98765.43"},
                                                   {0.25, "0.25"}};
  for (const auto &[fitted, text] : cases) {
    SCOPED_TRACE(text);
    Set().Cutoff(0).Nugget = fitted;
    // Shows the current cutoff again, so the nugget has to be in the cutoff before this call.
    form.TheMainFormRequestsReloadOfCorrelationModelParameters();
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(std::stod(box->text().toStdString()), SevenDigits(fitted));
    EXPECT_LE(metrics.horizontalAdvance(box->text()), TextRoom(*box));
    // A cutoff of its own, which has never held the fitted number: the form itself must keep the
    // full value behind the shorter text in the box.
    clsVariographyCutoff read;
    form.LoadCorrelationModelParameters(read, false, galCorrelationModelOfComboIndex);
    EXPECT_EQ(read.Nugget, fitted);
  }
}

// The nugget's label, its box and "Estimate Model" stand side by side below the model's
// cells, "Show Me" beside Help below the frames; each label and button is as wide as its
// text asks, and the box has room for a seven-digit nugget with its exponent.
TEST_F(CorrelationStepTest, TheNuggetRowAndTheButtonsHoldTheirTextsSideBySide) {
  // isVisible is true only for controls of a form that is shown, so this has to come first.
  form.show();
  const std::vector<std::vector<const char *>> rows = {
      {"lblNugget", "txtNugget", "cmdVariogramAutoFit", "grdCorrelationModelParameters"},
      {"cmdShowCorrelationModeling", "cmdStepHelp", "frameCorrelationParameters"}};
  for (const auto &row : rows)
    for (size_t i = 0; i < row.size(); ++i) {
      SCOPED_TRACE(row[i]);
      const QWidget *control = form.ctl(row[i]);
      ASSERT_NE(control, nullptr);
      EXPECT_TRUE(control->isVisible());
      // (Help is every step's own, as wide as its four letters need.)
      const bool sized =
          qobject_cast<const QLabel *>(control) || qobject_cast<const QAbstractButton *>(control);
      if (sized && std::string(row[i]) != "cmdStepHelp")
        EXPECT_GE(control->width(), control->sizeHint().width());
      EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
      // Starting at i + 1 compares each pair once. Geometries are relative to the parent, so two
      // of them can be compared only when the parents are the same, which the ASSERT makes sure of
      // first.
      for (size_t j = i + 1; j < row.size(); ++j) {
        ASSERT_EQ(control->parentWidget(), form.ctl(row[j])->parentWidget()) << row[j];
        EXPECT_FALSE(control->geometry().intersects(form.ctl(row[j])->geometry())) << row[j];
      }
    }
  const QLineEdit &box = *form.ctlAs<QLineEdit>("txtNugget");
  // 8 is the widest digit of most faces; the exponent is as long as it gets for a nugget.
  for (const char *widest : {"8.888888E-08", "8.888888E+15", "88888.88"})
    EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(widest), TextRoom(box)) << widest;
}

// What the analyst types into the nugget box is the nugget, even the very text the box
// showed; a nugget filled in after that is held again.
TEST_F(CorrelationStepTest, TypingInTheNuggetBoxReplacesTheFittedNugget) {
  form.SetupConeForm();
  QLineEdit *box = form.ctlAs<QLineEdit>("txtNugget");
  const double fitted = 136.01562014337961;
  Set().Cutoff(0).Nugget = fitted;
  form.TheMainFormRequestsReloadOfCorrelationModelParameters();
  clsVariographyCutoff read;
  // The second entry types exactly what the box showed for the fitted nugget and still expects
  // 136.0156, so comparing the text with the one shown would not be enough to detect typing. An
  // emptied box means no nugget, -999.
  const struct {
    const char *typed;
    double nugget;
  } typings[] = {{"0.5", 0.5}, {"136.0156", 136.0156}, {"", -999}};
  for (const auto &typing : typings) {
    SCOPED_TRACE(typing.typed);
    // Emptied by keys and not by setText, because QLineEdit emits textEdited for typing but not
    // for a text set by the program.
    box->selectAll();
    Key(*box, Qt::Key_Delete);
    // For digits and the point Qt's key codes equal the character codes, so the character can be
    // cast to a key.
    for (const QChar c : QString(typing.typed))
      Key(*box, Qt::Key(c.unicode()), c);
    EXPECT_EQ(box->text(), typing.typed);
    form.LoadCorrelationModelParameters(read, false, galCorrelationModelOfComboIndex);
    EXPECT_EQ(read.Nugget, typing.nugget);
  }
  // A text set by the program other than the one shown is read as it is.
  form.TheMainFormRequestsReloadOfCorrelationModelParameters();
  box->setText("2.5");
  form.LoadCorrelationModelParameters(read, false, galCorrelationModelOfComboIndex);
  EXPECT_EQ(read.Nugget, 2.5);
  // Filling in the nugget ends the effect of the 2.5 set before: the full fitted value is read
  // again, not the seven digits shown.
  form.TheMainFormRequestsReloadOfCorrelationModelParameters();
  form.LoadCorrelationModelParameters(read, false, galCorrelationModelOfComboIndex);
  EXPECT_EQ(read.Nugget, fitted);
}

TEST_F(CorrelationStepTest, SwitchingCutoffsKeepsTheModelButNotTheTypedCone) {
  clsVariographyCutoff indicator;
  indicator.ReSetClass(-999, true);
  indicator.Cutoff = 5;
  indicator.Major.LagLength = 3;
  Set().AddCutoff(indicator);
  form.SetupConeForm();
  // Two edits not yet stored, one in each grid, which fare differently when the cutoff changes.
  SetCone(3, 1, "12");
  SetModel(0, 1, "70");
  // Choosing another cutoff stores the model cells in the cutoff being left, so the 70 arrives
  // there. The typed lag distance of 12 is dropped: the old cutoff keeps -999, and the grid shows
  // the 3 of the new one.
  Combo("cmbCutoff")->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().Settings().cutoffIndex, 1);
  EXPECT_EQ(Set().Cutoff(0).CorrelationFirst.MajorRange, 70);
  EXPECT_EQ(Set().Cutoff(0).Major.LagLength, -999);
  EXPECT_EQ(Cone(3, 1), "3");
  EXPECT_TRUE(Model(0, 1).isEmpty());
}

// Going to another cutoff is a look too: the standard model's rotation never given stays so.
TEST_F(CorrelationStepTest, SwitchingCutoffsLeavesARotationNeverGivenUnset) {
  clsVariographyCutoff indicator;
  indicator.ReSetClass(-999, true);
  indicator.Cutoff = 5;
  Set().AddCutoff(indicator);
  // Taken after AddCutoff: a reference taken earlier would dangle if adding a cutoff moved the
  // stored ones.
  clsCorrelationStructure &first = Set().Cutoff(0).CorrelationFirst;
  first.StructureID = 1;
  first.MajorRange = 120;
  first.MinorRange = 80;
  first.HorizontalAngle = 30;
  first.Contribution = 2;
  first.RotationAboutMajorAxis = -999;
  form.SetupConeForm();
  // The supplied 0 has to be on screen when the switch stores the model; otherwise the test would
  // prove nothing.
  ASSERT_EQ(Model(6, 1), "0");
  Combo("cmbCutoff")->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().Settings().cutoffIndex, 1);
  EXPECT_EQ(Set().Cutoff(0).CorrelationFirst.RotationAboutMajorAxis, -999);
  EXPECT_EQ(Set().Cutoff(0).CorrelationFirst.MajorRange, 120);
}

TEST_F(CorrelationStepTest, AutofitAsksForTheVariogramPictureAndShowsTheFittedModel) {
  form.SetupConeForm();
  int asked = 0;
  // The answer tells whether the analyst cancelled: false lets the autofit go on, true ends it.
  form.AskForAutofitChoices = [&] {
    ++asked;
    return false;
  };
  // With "Nothing" chosen the click is refused at once, before the choices are asked for or a
  // picture is requested.
  Combo("cmbDirection")->SetListIndex(3);
  form.cmdVariogramAutoFit_Click();
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"At least one variogram direction must be chosen to perform the autofit routine."});
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(dispatcher.contents.empty());

  Combo("cmbDirection")->SetListIndex(0);
  // From here the fake writes a model when the picture is asked for, so the values shown after the
  // click come from the cutoff and were never typed.
  dispatcher.fittedRange = 125;
  form.cmdVariogramAutoFit_Click();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(dispatcher.contents, std::vector<long>{5});
  EXPECT_EQ(dispatcher.autofitFlags, std::vector<bool>{true});
  EXPECT_FALSE(gbAutoFitInProgress);
  EXPECT_EQ(glPictureContent, 5);
  EXPECT_EQ(Model(0, 1), "125");
  EXPECT_EQ(Combo("cmbFirstCorrelationModel")->currentText(), "Exponential");
  EXPECT_EQ(form.ctlAs<QLineEdit>("txtNugget")->text(), "0.3");

  // A cancelled autofit dialog asks for nothing.
  form.AskForAutofitChoices = [] { return true; };
  form.cmdVariogramAutoFit_Click();
  // Still the one request of the earlier click.
  EXPECT_EQ(dispatcher.contents.size(), 1u);
  // A loading project starts no picture.
  modGlobalizedRoutines::gbProjectIsLoading = true;
  // Neither this click nor the next may add a request while the flag is set. The 34 expected below
  // comes from the one click of cmdRose after it is cleared.
  form.cmdShowCorrelationModeling_Click();
  form.cmdRose_Click();
  modGlobalizedRoutines::gbProjectIsLoading = false;
  form.cmdRose_Click();
  EXPECT_EQ(dispatcher.contents, (std::vector<long>{5, 34}));
}

// The model fitted to two-dimensional data (the major direction typed without its vertical
// cells) is shown whole and passes the step's checks, with two structures too; a cell of it the
// analyst empties is still refused, the cell noted.
TEST_F(CorrelationStepTest, AModelFittedToTwoDimensionalDataPassesTheChecksUntilACellIsEmptied) {
  form.SetupConeForm();
  TypeMajorColumn();
  Combo("cmbDirection")->SetListIndex(0);
  clsVariographyCutoff &cutoff = Set().Cutoff(0);
  // Stored as 2D with the vertical rows empty, which leaves ZAngle at -999. The model fitted
  // afterwards must nevertheless show no blank cell, because the model check refuses one in 2D
  // too.
  form.LoadVariographyParameters(cutoff, false);
  ASSERT_EQ(cutoff.Major.ZAngle, -999);
  QTemporaryDir dir;
  // After the first line comes one line for each of the two structures, whose fourth number is the
  // Z range seen below, 62.5 and 120. The unnamed stream is closed at the end of the statement, so
  // the file is complete when it is read.
  std::ofstream(dir.path().toStdString() + "/variofitOUT.txt")
      << "0.25,2\r\n1,3.5,0,62.5,40\r\n3,1.5,45,120,80\r\n";
  modGeneralModeling::ReadVariofitOutputFile(cutoff, -999, false, dir.path().toStdString());
  // The reader is given only the cutoff, so the form has to be told to show it.
  form.TheMainFormRequestsReloadOfCorrelationModelParameters();
  EXPECT_EQ(Model(4, 1), "0");
  EXPECT_EQ(Model(5, 1), "62.5");
  EXPECT_EQ(Model(4, 2), "0");
  EXPECT_EQ(Model(5, 2), "120");
  responder.clear();
  clsErrorReport errors;
  bool ok = false;
  form.CheckCorrelationModelParameters(ok, false, errors);
  EXPECT_TRUE(ok);
  EXPECT_EQ(responder.promptTexts(), QStringList{});
  EXPECT_EQ(errors.ErrorID(), 0);

  for (const int row : {4, 5}) {
    for (const int column : {1, 2}) {
      SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
      // Brings back the cell emptied in the round before, so each round has exactly one empty
      // cell.
      form.TheMainFormRequestsReloadOfCorrelationModelParameters();
      SetModel(row, column, "");
      responder.clear();
      // errors and ok are shared by the rounds, so the error noted for the last cell is cleared
      // before the next check.
      errors.Reset();
      form.CheckCorrelationModelParameters(ok, false, errors);
      EXPECT_FALSE(ok);
      EXPECT_EQ(responder.promptTexts(),
                QStringList{row == 4 ? "There is an empty value for correlation model parameter Z Angle."
                                     : "There is an empty value for correlation model parameter Z Range."});
      EXPECT_EQ(refusedstepbox::Box(), form.ModelGrid());
      refusedstepbox::FocusTheBox();
      EXPECT_EQ(form.ModelGrid()->currentRow(), row);
      EXPECT_EQ(form.ModelGrid()->currentColumn(), column);
    }
  }
}

TEST_F(CorrelationStepTest, EditingCutoffsReturnsToTheStandardVariogram) {
  form.SetupConeForm();
  // Plays the cutoff editor: it adds a cutoff to the set the form hands over, and the form has to
  // list it once the call is back.
  form.EditIndicatorCutoffs = [](clsVariographySet &set, bool) {
    clsVariographyCutoff cutoff;
    cutoff.ReSetClass(-999, true);
    cutoff.Cutoff = 7;
    set.AddCutoff(cutoff);
  };
  // Typed but not stored: opening the editor must save it first, or the return to the standard
  // variogram would lose it.
  form.ctlAs<QLineEdit>("txtNugget")->setText("0.5");
  form.cmdEditIndicatorCutoffs_Click();
  EXPECT_EQ(Items("cmbCutoff"), (QStringList{"Standard", "IC = 7"}));
  EXPECT_EQ(Set().Cutoff(0).Nugget, 0.5); // stored before the editor opened
  EXPECT_EQ(kova::CurrentSession().Settings().cutoffIndex, 0);
}

} // namespace
