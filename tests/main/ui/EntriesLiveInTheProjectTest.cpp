// What the analyst enters in a step is the project's from the moment it is entered: every road
// that fills the steps again from the project (a Data Editor Submit, Add New Data Directly, an
// import, a new site boundary, a new layer design, a set-up from the Setup menu, another goal)
// finds the entry there and shows it, and a save stores it.
#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/DataWindowSeams.h"
#include "main/ui/data/DataManagementWindows.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/StepForms.h"
#include "main/ui/colStepForms.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/EntryStore.h"
#include "main/ui/clsInterview.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/ui/AnalysisSetUpTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <fstream>

namespace {

using namespace modGlobalVariables;

// A key pressed and let go in `widget`, as the keyboard gives it.
void Key(QWidget &widget, int key, const QString &text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &release);
}

// The text typed into a box key by key.
void KeyIn(QWidget &box, const QString &text) {
  for (const QChar c : text)
    Key(box, c.isDigit() ? Qt::Key_0 + c.digitValue() : (c == '.' ? Qt::Key_Period : Qt::Key_Minus), QString(c));
}

// The data management windows of the roads: each editor shown runs its edit and submits.
class EditorsThatSubmit : public datawindows::DataManagementWindows {
public:
  using Edit = std::function<void(dao::Database &)>;
  bool ShowEditor(datawindows::DataEditorSetup &setup) override {
    if (!edit)
      return false;
    edit(*setup.KOVAFile);
    return true;
  }
  bool ShowInformation() override { return true; }
  bool AskForNewContaminant(long &mediaId, std::string &name, std::string &cas, const clsMediaData &,
                            QWidget *) override {
    mediaId = 2;
    name = "Copper";
    cas = "7440-50-8";
    return true;
  }
  Edit edit;
};

const char *const kCopperSample =
    "INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], [Depth], [Value], "
    "[Detect], [Media], [DuplicateID], [ChemicalId], [ContaminantIsIncluded]) VALUES ('Copper', "
    "'7440-50-8', 4, 4, 0, '6', '1', 'SO', 0, 0, -1)";

// Samples of Arsenic and Lead at three depths (as the site, a depth of 1.1 among them).
const char *const kSamplesInDepth = "Arsenic,7440-38-2,0,0,0,39.1,1,SO,1/5/2020\n"
                                    "Arsenic,7440-38-2,10,0,1.1,5,1,SO,1/5/2020\n"
                                    "Arsenic,7440-38-2,0,10,2.2,7,1,SO,1/5/2020\n"
                                    "Lead,7439-92-1,0,10,0,380.1,1,SO,1/5/2020\n"
                                    "Lead,7439-92-1,10,10,2.2,100,1,SO,1/5/2020\n";

// A box of a step, what the analyst types into it, and the query of the project's tables that
// reads what the project holds of it (with ? for Arsenic's number).
struct TypedEntry {
  const char *what;
  long step;
  const char *box;
  int index;
  const char *typed;
  const char *stored;
};

const std::vector<TypedEntry> kEntries = {
    {"the major search radius", 13, "SearchParametersTextBox", 0, "88",
     "SELECT [Radius] FROM [Geospatial Parameters] WHERE [TableIndexer] = ?"},
    {"the vertical search radius", 13, "SearchParametersTextBox", 2, "2.7",
     "SELECT [VerticalSearchRadius] FROM [Geospatial Parameters] WHERE [TableIndexer] = ?"},
    {"the number of blocks east", 12, "txtNumberEasting", -1, "33",
     "SELECT [Value] FROM [Grid Definition] WHERE [TableIndexer] = 5"},
};

class EntriesLiveInTheProjectTest : public setuptest::AnalysisSetUpTest {
protected:
  void SetUp() override {
    AnalysisSetUpTest::SetUp();
    previousWindows = datawindows::SetDataManagementWindows(&editors);
    CloseProject();
    CreateProjectWithData(path, kSamplesInDepth);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_TRUE(kova::CurrentSession().Settings().dataAre3D);
  }
  void TearDown() override {
    datawindows::SetDataManagementWindows(previousWindows == &editors ? nullptr : previousWindows);
    AnalysisSetUpTest::TearDown();
  }
  // Arsenic under the goal "Interpolate my data", its method one that searches a neighbourhood.
  void ShowArsenicsInterpolation() {
    ASSERT_NO_FATAL_FAILURE(Choose(*frame.AnalyteComboBox, "Arsenic"));
    ASSERT_NO_FATAL_FAILURE(Choose(*frame.cmbInterviewComboBox, "Interpolate my data"));
  }
  static long PositionOf(long step) {
    for (long position = 1; position <= gclsInterview->NumberOfSteps(); ++position)
      if (gclsInterview->Step(position) == step)
        return position;
    return 0;
  }
  static QLineEdit *Box(const TypedEntry &entry) {
    return gcolStepForms->Item(entry.step)->ctlAs<QLineEdit>(entry.box, entry.index);
  }
  // The analyst goes to the entry's step, types into its box and leaves it with Tab.
  void Type(const TypedEntry &entry) {
    const long position = PositionOf(entry.step);
    ASSERT_GT(position, 0) << "the goal lists no step " << entry.step;
    frame.ControlPanel().lblStep_Click(position);
    QLineEdit *box = Box(entry);
    ASSERT_TRUE(box) << entry.box;
    box->setFocus();
    box->selectAll();
    KeyIn(*box, entry.typed);
    Key(*box, Qt::Key_Tab);
    // Another step, and back, as the analyst checks what was typed.
    frame.ControlPanel().lblStep_Click(1);
    frame.ControlPanel().lblStep_Click(position);
    ASSERT_EQ(Box(entry)->text(), entry.typed);
  }
  // What `db` holds of the entry.
  static std::string Stored(dao::Database &db, const TypedEntry &entry) {
    const auto &names = kova::CurrentSession().Contaminants().names;
    const long arsenic = std::find(names.begin(), names.end(), "Arsenic") - names.begin();
    std::string sql = entry.stored;
    if (const size_t mark = sql.find('?'); mark != std::string::npos)
      sql.replace(mark, 1, std::to_string(arsenic));
    const auto rows = projecttest::Rows(db, sql);
    return rows.size() == 1 ? rows[0][0] : "(" + std::to_string(rows.size()) + " rows)";
  }
  // After the road: the working copy holds the entry (what the program waits with: a kill
  // now finds it there), the step shows it with Arsenic shown again where the road showed
  // another data set, and the file holds it after File > Save and a reopen.
  void ExpectTheEntryKept(const TypedEntry &entry, const std::string &road) {
    SCOPED_TRACE(road);
    entrystore::StoreNow();
    EXPECT_EQ(Stored(*kova::CurrentSession().ProjectDatabase(), entry), entry.typed)
        << "the working copy after the road";
    if (frame.AnalyteComboBox->currentText() != "Arsenic" ||
        frame.cmbInterviewComboBox->currentText() != "Interpolate my data")
      ASSERT_NO_FATAL_FAILURE(ShowArsenicsInterpolation());
    frame.ControlPanel().lblStep_Click(PositionOf(entry.step));
    EXPECT_EQ(Box(entry)->text().toStdString(), entry.typed) << "shown after the road";
    responder.clear();
    frame.RunCommand("SaveWorkspace");
    ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    auto file = projecttest::OpenFile(path);
    EXPECT_EQ(Stored(*file, entry), entry.typed) << "the saved file";
    file->Close();
  }
  // A file of one more Arsenic sample and one of a new contaminant, Copper.
  std::string ImportFile() {
    const std::string file = WriteFile("more.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                                   "Arsenic,7440-38-2,5,5,1.1,12,1,SO,1/5/2020\n"
                                                   "Copper,7440-50-8,4,4,0,6,1,SO,1/5/2020\n");
    return file;
  }
  void Import(const std::string &file) {
    datatest::AnswerTheImportWindowsWith(file);
    frame.RunCommand("mnuImportNewData");
  }
  // A layer design of two layers added in the site step and made the current one.
  void AddALayerDesign() {
    auto &site = *gcolStepForms->Get<frmStepEmptyFileExtents>(23);
    const auto keep = site.services.ShowNewLayerDesignForm;
    site.services.ShowNewLayerDesignForm = [](colLayerDesigns &designs, colPolygonLevels &,
                                              std::shared_ptr<clsDataSpatialExtent>, long, bool &added,
                                              std::string &name) {
      auto layers = std::make_shared<colLayer>();
      for (int z = 0; z < 2; ++z) {
        auto layer = std::make_shared<clslayer>();
        layer->setZOrder(z + 1);
        layer->setZMinimum(z);
        layer->setZMaximum(z + 1);
        layer->setInterpolate(true);
        layers->Add(layer);
      }
      auto design = std::make_shared<clsLayerDesign>();
      design->setName("Two layers");
      design->setCaption("Two layers");
      design->AddExistingCollectionOfLayers(layers);
      designs.Add(design);
      added = true;
      name = "Two layers";
    };
    site.cmdAddLayer_Click();
    site.services.ShowNewLayerDesignForm = keep;
  }
  // The site step's boundary typed and applied.
  void ApplyANewBoundary() {
    auto &site = *gcolStepForms->Get<frmStepEmptyFileExtents>(23);
    frame.ControlPanel().ShowTheStepForm(23, 0);
    for (const auto &[box, text] : {std::pair{"txtMinEastingExtent", "-5"}, std::pair{"txtMaxEastingExtent", "20"},
                                    std::pair{"txtMinNorthingExtent", "-5"}, std::pair{"txtMaxNorthingExtent", "20"}}) {
      QLineEdit *edit = site.ctlAs<QLineEdit>(box);
      edit->setFocus();
      edit->selectAll();
      KeyIn(*edit, text);
    }
    site.cmdApplyExtents_Click();
  }

  EditorsThatSubmit editors;
  datawindows::DataManagementWindows *previousWindows = nullptr;
};

class EveryRoadThatFillsTheStepsAgain;

struct Road {
  const char *name;
  std::function<void(EveryRoadThatFillsTheStepsAgain &)> take;
};

class EveryRoadThatFillsTheStepsAgain : public EntriesLiveInTheProjectTest {
protected:
  static std::vector<Road> Roads() {
    return {
        {"a Data Editor Submit that changes a depth",
         [](EveryRoadThatFillsTheStepsAgain &t) {
           t.editors.edit = [](dao::Database &db) {
             db.Execute("UPDATE [Temporary Selected Data] SET [Depth] = 1 WHERE [Depth] = 1.1");
           };
           t.frame.RunCommand("mnuEditData");
         }},
        {"Add New Data Directly",
         [](EveryRoadThatFillsTheStepsAgain &t) {
           t.editors.edit = [](dao::Database &db) { db.Execute(kCopperSample); };
           t.frame.RunCommand("mnuAddANewContaminant");
         }},
        {"an import of new data with a new contaminant",
         [](EveryRoadThatFillsTheStepsAgain &t) { t.Import(t.ImportFile()); }},
        {"a new site boundary", [](EveryRoadThatFillsTheStepsAgain &t) { t.ApplyANewBoundary(); }},
        {"a new layer design", [](EveryRoadThatFillsTheStepsAgain &t) { t.AddALayerDesign(); }},
        {"a set-up from the Setup menu",
         [](EveryRoadThatFillsTheStepsAgain &t) {
           t.AnswerTheCustomSetUp(t.WriteFile("Screening Values.csv", setuptest::kCustomValues));
           t.frame.RunCommand("mnuCustomAnalysis");
         }},
        {"another goal and back",
         [](EveryRoadThatFillsTheStepsAgain &t) {
           t.Choose(*t.frame.cmbInterviewComboBox, "Plot my data");
           t.Choose(*t.frame.cmbInterviewComboBox, "Interpolate my data");
         }},
    };
  }
};

TEST_F(EveryRoadThatFillsTheStepsAgain, FindsWhatWasTypedInTheProject) {
  const std::string master = dir + "/master.kvd";
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  CloseProject();
  std::filesystem::copy_file(path, master);
  for (const TypedEntry &entry : kEntries)
    for (const Road &road : Roads()) {
      SCOPED_TRACE(std::string(entry.what) + " before " + road.name);
      std::filesystem::copy_file(master, path, std::filesystem::copy_options::overwrite_existing);
      OpenProject(path);
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
      ASSERT_NO_FATAL_FAILURE(ShowArsenicsInterpolation());
      ASSERT_NO_FATAL_FAILURE(Type(entry));
      responder.clear();
      road.take(*this);
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
      ExpectTheEntryKept(entry, road.name);
      CloseProject();
    }
}

// A box holding what the check refuses keeps no entry out of the project on any road that fills
// the steps again: the major radius typed after it is in the working copy and shown. The refused
// text (no entry yet: nothing else holds it) is shown again in its box where the road fills the
// steps anew for Arsenic; a road that shows another contaminant leaves it behind, and Arsenic's
// steps then show what the project holds, so that going back to Arsenic is not stopped halfway.
TEST_F(EveryRoadThatFillsTheStepsAgain, KeepsARefusedBoxWaitingAndTheEntriesTakenBesideIt) {
  const std::string master = dir + "/master.kvd";
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  CloseProject();
  std::filesystem::copy_file(path, master);
  const TypedEntry refused = {"the vertical search radius", 13, "SearchParametersTextBox", 2, "2..7", ""};
  const TypedEntry &major = kEntries[0];
  for (const Road &road : Roads()) {
    // A goal change stops for the refused box and says so, as a save does.
    if (std::string(road.name) == "another goal and back")
      continue;
    SCOPED_TRACE(road.name);
    std::filesystem::copy_file(master, path, std::filesystem::copy_options::overwrite_existing);
    OpenProject(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_NO_FATAL_FAILURE(ShowArsenicsInterpolation());
    ASSERT_NO_FATAL_FAILURE(Type(refused));
    entrystore::StoreNow();
    ASSERT_NO_FATAL_FAILURE(Type(major));
    entrystore::StoreNow();
    responder.clear();
    road.take(*this);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    entrystore::StoreNow();
    EXPECT_EQ(Stored(*kova::CurrentSession().ProjectDatabase(), major), major.typed)
        << "the major radius in the working copy";
    // The steps show Arsenic's entries (a road that loads the project again shows the first
    // goal: another goal would stop for the refused box, as it does after any road).
    const bool arsenicStillShown = frame.AnalyteComboBox->currentText() == "Arsenic";
    if (!arsenicStillShown)
      ASSERT_NO_FATAL_FAILURE(Choose(*frame.AnalyteComboBox, "Arsenic"));
    EXPECT_EQ(frame.AnalyteComboBox->currentText(), "Arsenic") << "the switch back is not stopped";
    EXPECT_EQ(Box(major)->text().toStdString(), major.typed) << "the major radius shown after the road";
    if (arsenicStillShown)
      EXPECT_EQ(Box(refused)->text().toStdString(), refused.typed) << "the refused box after the road";
    else
      EXPECT_NE(Box(refused)->text().toStdString(), refused.typed) << "left behind by another contaminant";
    CloseProject();
  }
}

} // namespace

// A box holding what the check refuses (a vertical radius typed "2..7") keeps no other entry out
// of the project: the major radius typed after it is in the working copy at once (a kill finds
// it) and still shown after a Data Editor Submit fills the steps again, and the refused text
// stays in its box, untold, for the analyst to mend.
TEST_F(EntriesLiveInTheProjectTest, ARefusedBoxKeepsNoOtherEntryFromARoadThatFillsTheStepsAgain) {
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_NO_FATAL_FAILURE(ShowArsenicsInterpolation());
  const TypedEntry refused = {"the vertical search radius", 13, "SearchParametersTextBox", 2, "2..7", ""};
  const TypedEntry &major = kEntries[0];
  ASSERT_NO_FATAL_FAILURE(Type(refused));
  // The program waits between the two entries.
  entrystore::StoreNow();
  ASSERT_NO_FATAL_FAILURE(Type(major));
  entrystore::StoreNow();
  responder.clear();
  editors.edit = [](dao::Database &db) {
    db.Execute("UPDATE [Temporary Selected Data] SET [Depth] = 1 WHERE [Depth] = 1.1");
  };
  frame.RunCommand("mnuEditData");
  entrystore::StoreNow();
  frame.ControlPanel().lblStep_Click(PositionOf(major.step));
  EXPECT_EQ(Box(major)->text().toStdString(), major.typed) << "the major radius shown after the Submit";
  EXPECT_EQ(Stored(*kova::CurrentSession().ProjectDatabase(), major), major.typed)
      << "the major radius in the working copy";
  EXPECT_EQ(Box(refused)->text().toStdString(), refused.typed) << "the refused box after the Submit";
  EXPECT_EQ(responder.promptTexts().join("|").toStdString(), "") << "told";
}

// A number half typed into a step's box, as the keyboard gives it through the window, is not
// stored while the analyst types: the working copy keeps what the box held until it is left.
TEST_F(EntriesLiveInTheProjectTest, AHalfTypedNumberIsNotStoredWhileTheAnalystTypes) {
  ASSERT_NO_FATAL_FAILURE(ShowArsenicsInterpolation());
  const TypedEntry &entry = kEntries[2];
  frame.ControlPanel().lblStep_Click(PositionOf(entry.step));
  QLineEdit *box = Box(entry);
  ASSERT_TRUE(box);
  box->window()->show();
  box->setFocus();
  box->selectAll();
  auto waitAMoment = [] {
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
  };
  waitAMoment();
  entrystore::StoreNow();
  const std::string held = Stored(*kova::CurrentSession().ProjectDatabase(), entry);
  QWindow *window = box->window()->windowHandle();
  ASSERT_TRUE(window);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, "3");
  QApplication::sendEvent(window, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_3, Qt::NoModifier, "3");
  QApplication::sendEvent(window, &release);
  waitAMoment();
  ASSERT_EQ(box->text(), "3");
  EXPECT_EQ(Stored(*kova::CurrentSession().ProjectDatabase(), entry), held)
      << "the half-typed number is in the working copy";
}
