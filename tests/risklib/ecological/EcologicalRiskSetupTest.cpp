/*
 * Runs the ecological set-up wizard, its version report, the deletion of a set-up and the
 * relinking of one contaminant against small databases written for the test, and compares prompts,
 * result lists and project tables with expected values. Windows are modal, so a test registers its
 * answers before the call that opens them: ModalScript acts on a window by its name, and the
 * responder supplies file dialogs and message boxes and records the prompts. The fixtures build on
 * one another: the first holds a scratch project and the library, the next completes a set-up in
 * that project, and the last adds the relink with a scripted choice. Checks made while a window is
 * open sit inside its handler, because control returns to the test body after the window has
 * closed.
 */
#include "risklib/ui/ecological/EcologicalRiskSetupLibrary.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/humanhealth/SingleMatch.h"
#include "risklib/humanhealth/SingleMatchSource.h"
#include "risklib/ui/ecological/frmEcoCheckEcoVersion.h"
#include "risklib/ui/ecological/frmEcoDeleteEcoSetup.h"
#include "risklib/ui/ecological/frmEcoRiskWizardFiles_Step1.h"
#include "risklib/ui/ecological/frmEcoRiskWizardSetup_Step2.h"
#include "risklib/ui/ecological/frmEcoRiskWizardStartup_Step0.h"
#include "risklib/ui/ecological/frmEcoRiskWizardToxicologicalFile.h"
#include "risklib/ui/humanhealth/frmSingleMatch.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ModalScript.h"

namespace {

using kova::test::ModalScript;
using Texts = std::vector<std::string>;

// The cast is to a reference, so a window of another type raises std::bad_cast at once instead of
// giving a null pointer that a handler would then use.
template <class Window> Window &As(QWidget &w) {
  return dynamic_cast<Window &>(w);
}

// Member order matters here: the project is declared before the library that keeps a raw pointer
// to it, and the responder before the scope built on it, so destruction in reverse order leaves
// neither one dangling.
class EcologicalRiskSetupTest : public ::testing::Test {
protected:
  EcologicalRiskSetupTest() {
    setup.TargetDatabaseForRiskSetup = project.get();
    // The trailing slash is part of the value: the source step shows this path unchanged in its
    // box, as a folder without a file name.
    setup.InstallationPath = folder + "/";
  }
  // Both lists count from 1, with an unused blank at index 0, and run in parallel: the name at
  // index k belongs to the CAS number at index k. A contaminant without a CAS number keeps its
  // place with an empty text.
  void Contaminants(const Texts &names, const Texts &cas) {
    setup.SetOfContaminantNames = names;
    setup.SetOfCasNumbers = cas;
  }
  void StartWithYes() {
    // Command1[0] is the Yes button and Command1[1] the No button of the start page.
    script.On("frmEcoRiskWizardStartup_Step0",
              [](QWidget &w) { As<frmEcoRiskWizardStartup_Step0>(w).Command1[0]->click(); });
  }
  void NameTheFile(const std::string &path) {
    // The path is captured by value because the handler runs later, inside ShowRiskWizard, when a
    // temporary passed by the caller is already gone.
    script.On("frmEcoRiskWizardFiles_Step1", [path](QWidget &w) {
      auto &step = As<frmEcoRiskWizardFiles_Step1>(w);
      step.Text1->setText(QString::fromStdString(path));
      // Command2[2] is Next; it checks the name in the box, so the text has to be set first.
      step.Command2[2]->click();
    });
  }
  // Registers every category's contaminants with their recommendations, then Next.
  void RegisterAllAndGoOn() {
    script.On("frmEcoRiskWizardSetup_Step2", [](QWidget &w) {
      auto &match = As<frmEcoRiskWizardSetup_Step2>(w);
      // One click per category that still has recommendations. The limit of three clicks ends the
      // loop even if the button stays enabled, which would otherwise hang the test inside the
      // modal window.
      for (int guard = 0; guard < 3 && match.Command1[1]->isEnabled(); ++guard)
        match.Command1[1]->click();
      match.Command1[2]->click();
    });
  }
  std::string folder = kova::test::MakeScratchFolder("eco-setup");
  std::shared_ptr<dao::Database> project = ecotest::ScratchProject("eco-setup-project");
  EcologicalRiskSetupLibrary setup;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  ModalScript script;
};

// Covers the ways a contaminant can be matched in one run: Copper and Lead by name and number,
// arsenic in another letter case, Pyrene without a CAS number, and Tin, which the file does not
// contain.
TEST_F(EcologicalRiskSetupTest, AFirstSetUpCopiesMatchesAndGivesOneResultPerCasNumber) {
  const std::string source = ecotest::WriteEcoFile("setup-first");
  // Five CAS numbers and five names: the lists of the run and of the results have five.
  Contaminants({"", "Copper", "arsenic", "Tin", "Pyrene", "Lead"},
               {"", "7440508", "7440382", "", "", "7439921"});
  StartWithYes();
  NameTheFile(source);
  RegisterAllAndGoOn();
  setup.ShowRiskWizard();
  EXPECT_TRUE(setup.RiskIsNowSetup) << responder.promptTexts().join("\n").toStdString();
  EXPECT_FALSE(setup.SetupCanceled);
  EXPECT_TRUE(setup.ResetToxicologicalParameters);
  EXPECT_EQ(setup.ChemicalDatabaseName, source);
  // Register All takes the recommendations of Matched, then of Partial Match (Pyrene by
  // its name); Tin has no match.
  EXPECT_EQ(setup.OfficiallyMatched, (std::vector<bool>{false, true, true, false, true, true}));
  // The results carry the file's spelling, so "arsenic" comes back as "Arsenic", and Pyrene gains
  // the CAS number it lacked. Tin keeps an empty entry, so the positions still agree with the
  // input lists.
  EXPECT_EQ(setup.ResultantContaminantNames, (Texts{"", "Copper", "Arsenic", "", "Pyrene", "Lead"}));
  EXPECT_EQ(setup.ResultantCasNumbers, (Texts{"", "7440508", "7440382", "", "129000", "7439921"}));
  // The pointers number the matched contaminants consecutively and give 0 to an unmatched one: Tin
  // at index 3 gets 0, so Pyrene gets 3 and Lead 4 rather than 5.
  EXPECT_EQ(setup.SubsetRecordsetPointers, (std::vector<long>{0, 1, 2, 0, 3, 4}));
  // Four contaminants are matched but three rows are copied, because the file has no surface water
  // row for Pyrene. A match in one benchmark table does not create rows in the others.
  EXPECT_EQ(ecotest::Rows(*project, "SELECT Analyte FROM [Ecological SW Benchmarks] ORDER BY Analyte"),
            (Texts{"Arsenic", "Copper", "Lead"}));
  // The exact list also proves that no window opened twice and that none came in another order.
  EXPECT_EQ(script.handled, (QStringList{"frmEcoRiskWizardStartup_Step0", "frmEcoRiskWizardFiles_Step1",
                                         "frmEcoRiskWizardSetup_Step2"}));
  EXPECT_FALSE(setup.RelinkCanceled);
}

// A file the set-up cannot use is refused on the source step, which stays open on it; the
// analyst names another file there and the set-up goes on.
TEST_F(EcologicalRiskSetupTest, ARefusedFileKeepsTheSourceStepOpenForAnother) {
  ecotest::EcoFileOptions lacking;
  lacking.withoutTables = {"Ecological Web Resources", "Ecological BIO Benchmarks"};
  const std::string refused = ecotest::WriteEcoFile("setup-refused", lacking);
  const std::string good = ecotest::WriteEcoFile("setup-after-refusal");
  Contaminants({"", "Copper"}, {"", "7440508"});
  StartWithYes();
  // These are filled in while the step is open; after ShowRiskWizard returns, the state of the
  // window at the refusal can no longer be observed.
  bool stayed = false;
  QString kept;
  script.On("frmEcoRiskWizardFiles_Step1", [&](QWidget &w) {
    auto &step = As<frmEcoRiskWizardFiles_Step1>(w);
    step.Text1->setText(QString::fromStdString(refused));
    step.Command2[2]->click();
    // Read between the two Next clicks, so it shows the effect of the refusal alone, before the
    // good file closes the step.
    stayed = step.isVisible();
    kept = step.Text1->text();
    step.Text1->setText(QString::fromStdString(good));
    step.Command2[2]->click();
  });
  RegisterAllAndGoOn();
  setup.ShowRiskWizard();
  EXPECT_TRUE(stayed);
  EXPECT_EQ(kept.toStdString(), refused);
  // One prompt names both missing tables. Their order in the text does not come from the option
  // above, which is a sorted set and would put the BIO table first. Comparing the whole list also
  // shows that the good file raised no prompt.
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString(
                "The ecological parameters database " + refused +
                " cannot be used: it lacks the tables \"Ecological Web Resources\" and \"Ecological BIO "
                "Benchmarks\". The template eco_toxdata.mdb in " +
                forms::AppPaths::installDataFolder().toStdString() +
                " shows the tables and fields KOVA reads, and the help (F1) describes them. Nothing was "
                "copied into the project.")});
  EXPECT_TRUE(setup.RiskIsNowSetup);
  EXPECT_EQ(setup.ChemicalDatabaseName, good);
  EXPECT_EQ(setup.OfficiallyMatched, (std::vector<bool>{false, true}));
}

// The checks stop at the first list that is wrong: with both lists unset, the first call complains
// of the names alone. The second call has a name at index 1 but no CAS entry beside it, which is
// refused, whereas an empty text in that place would be accepted.
TEST_F(EcologicalRiskSetupTest, ListsNotSetAreNamedAndNoWindowOpens) {
  setup.ShowRiskWizard();
  Contaminants({"", "Copper"}, {""});
  setup.ShowRiskWizard();
  EXPECT_EQ(responder.promptTexts(), (QStringList{"Property SetOfContaminantNames has not been properly set.",
                                                  "Property SetOfCasNumbers has not been properly set."}));
  EXPECT_TRUE(script.handled.isEmpty());
  // A refused call is not a cancelled one, so a caller cannot recognise this case by
  // SetupCanceled.
  EXPECT_FALSE(setup.SetupCanceled);
}

TEST_F(EcologicalRiskSetupTest, TheStartPageClosedOrAnsweredNoCancels) {
  Contaminants({"", "Copper"}, {"", ""});
  script.On("frmEcoRiskWizardStartup_Step0", [](QWidget &w) { w.close(); });
  setup.ShowRiskWizard();
  EXPECT_TRUE(setup.SetupCanceled);
  EXPECT_FALSE(setup.RiskIsNowSetup);
  // A second library object is used so that the flags left by the closed window cannot make the
  // check of the No button pass. It gets neither a project nor an installation path, as the answer
  // ends the run on the start page.
  EcologicalRiskSetupLibrary again;
  again.SetOfContaminantNames = {"", "Copper"};
  again.SetOfCasNumbers = {"", ""};
  script.On("frmEcoRiskWizardStartup_Step0",
            [](QWidget &w) { As<frmEcoRiskWizardStartup_Step0>(w).Command1[1]->click(); });
  again.ShowRiskWizard();
  EXPECT_TRUE(again.SetupCanceled);
}

// With an earlier set-up on record, the wizard shows the toxicological file step in place of the
// source step, and Skip leaves the project's tables as they are.
TEST_F(EcologicalRiskSetupTest, SkipOnASetUpDoneBeforeRunsWithoutResetAndMakesNoResults) {
  const std::string source = ecotest::WriteEcoFile("setup-skip");
  Contaminants({"", "Copper"}, {"", "7440508"});
  setup.RiskHasBeenPreviouslySetup = true;
  // The file of the earlier set-up; the step is expected to offer this name in its box.
  setup.ChemicalDatabaseName = source;
  StartWithYes();
  QString shownName, caption;
  script.On("frmEcoRiskWizardToxicologicalFile", [&](QWidget &w) {
    auto &step = As<frmEcoRiskWizardToxicologicalFile>(w);
    shownName = step.Text1->text();
    caption = step.windowTitle();
    // Command2[3] is Skip, while Command2[2] on the same step reads the named file again.
    step.Command2[3]->click();
  });
  // Taken directly before the run, so the comparison at the end covers whatever the wizard might
  // write to the project.
  const auto before = kova::test::DumpDatabase(*project);
  setup.ShowRiskWizard();
  EXPECT_EQ(shownName.toStdString(), source);
  EXPECT_EQ(caption, "Zida Setup Wizard - Toxicological Setup");
  EXPECT_FALSE(setup.ResetToxicologicalParameters);
  EXPECT_FALSE(setup.SetupCanceled);
  EXPECT_FALSE(setup.RiskIsNowSetup) << "the processing without reset does not complete";
  // Size 1 means that the list holds just its unused entry at index 0.
  EXPECT_EQ(setup.OfficiallyMatched.size(), 1u) << "the result lists stay empty";
  EXPECT_EQ(kova::test::DumpDatabase(*project), before);
}

// Three names are tried in one opening of the step: a file that does not exist, one with empty
// benchmark tables, and a usable one. The usable one differs from the file of the earlier set-up,
// so the final name shows which of them was read.
TEST_F(EcologicalRiskSetupTest, ResetOnASetUpDoneBeforeReadsTheNamedFileAgain) {
  const std::string first = ecotest::WriteEcoFile("setup-reset-first"),
                    second = ecotest::WriteEcoFile("setup-reset");
  ecotest::EcoFileOptions empty;
  // The tables are emptied rather than left out, so the file passes the check for missing tables
  // and is refused for having no analyte.
  empty.more = [](dao::Database &db) {
    for (const std::string &table : ecotables::BenchmarkTables())
      db.Execute("DELETE FROM [" + table + "]");
  };
  const std::string refused = ecotest::WriteEcoFile("setup-reset-empty", empty);
  Contaminants({"", "Copper"}, {"", "7440508"});
  setup.RiskHasBeenPreviouslySetup = true;
  setup.ChemicalDatabaseName = first;
  StartWithYes();
  script.On("frmEcoRiskWizardToxicologicalFile", [&](QWidget &w) {
    auto &step = As<frmEcoRiskWizardToxicologicalFile>(w);
    step.Text1->setText(QString::fromStdString(folder + "/absent.mdb"));
    step.Command2[2]->click();
    EXPECT_TRUE(step.isVisible()) << "a file that is not there keeps the step open";
    step.Text1->setText(QString::fromStdString(refused));
    step.Command2[2]->click();
    EXPECT_TRUE(step.isVisible()) << "so does a file the set-up would refuse";
    step.Text1->setText(QString::fromStdString(second));
    step.Command2[2]->click();
  });
  RegisterAllAndGoOn();
  setup.ShowRiskWizard();
  EXPECT_TRUE(setup.RiskIsNowSetup);
  EXPECT_TRUE(setup.ResetToxicologicalParameters);
  EXPECT_EQ(setup.ChemicalDatabaseName, second);
  EXPECT_EQ(setup.OfficiallyMatched, (std::vector<bool>{false, true}));
  // Two prompts for three clicks of Next, in the order of the attempts, each with its own reason;
  // the accepted file adds none.
  EXPECT_EQ(
      responder.promptTexts(),
      (QStringList{ecotest::NotFoundText("there is no file " + folder + "/absent.mdb"),
                   QString::fromStdString("The ecological parameters database " + refused +
                                          " cannot be used: its four benchmark tables hold no analyte. "
                                          "Fill in at least one of them (the example file beside the "
                                          "template shows how). Nothing was copied into the project.")}));
}

TEST_F(EcologicalRiskSetupTest, BrowseChecksTheVersionUntilAProperFileIsChosen) {
  ecotest::EcoFileOptions old;
  // A first row of 4.2 would pass the check for version 4, so the refusal with "(3.5)" in its text
  // proves that the later row was used.
  old.versions = {dao::Value(4.2), dao::Value(3.5)}; // the last row counts
  const std::string tooOld = ecotest::WriteEcoFile("browse-old", old);
  ecotest::EcoFileOptions foreign;
  foreign.withoutTables = {"Ecological Benchmark Version"};
  const std::string improper = ecotest::WriteEcoFile("browse-foreign", foreign);
  const std::string proper = ecotest::WriteEcoFile("browse-proper");
  frmEcoRiskWizardFiles_Step1 step;
  step.setInstallationPath(folder + "/");
  // The installation path has to be set before this call, which puts it in the box.
  step.FillInFileNames();
  EXPECT_EQ(step.Text1->text().toStdString(), folder + "/");
  // The answers are used in the order queued, one for each opening of the dialog, and the single
  // click below consumes all three.
  for (const std::string &path : {tooOld, improper, proper})
    responder.queueOpenFile(QString::fromStdString(path));
  step.Command1->click();
  EXPECT_EQ(
      responder.promptTexts(),
      (QStringList{QString::fromStdString(
                       "The Version Number of this ecological parameters file (3.5) is too old for this "
                       "version of KOVA, which needs version 4 or later.  Please use a more recent version "
                       "of the ecological parameters file.  " +
                       ecotest::ShippedFiles()),
                   QString::fromStdString(
                       "This file is not a proper format for a ecological parameters file: it has no table "
                       "\"Ecological Benchmark Version\".  Please select a proper KOVA ecological parameters "
                       "file.  " +
                       ecotest::ShippedFiles())}));
  // An assertion that ends the test here, because the lines below index the recorded dialogs.
  ASSERT_EQ(responder.dialogs().size(), 3u) << "the Open dialog came again after each refusal";
  EXPECT_EQ(responder.dialogs()[0].filter, "Microsoft Database (.mdb)|*.mdb|All Files (*.*)|*.*|");
  EXPECT_TRUE(responder.dialogs()[0].fileName.isEmpty()) << "a folder is offered as the starting folder only";
  EXPECT_EQ(responder.dialogs()[0].initDir.toStdString(), folder + "/");
  EXPECT_EQ(step.Text1->text().toStdString(), proper);
  EXPECT_EQ(step.ChemicalDatabaseName(), proper);
}

// The step has one box, for the benchmark database, and asks for that one database alone.
TEST_F(EcologicalRiskSetupTest, TheSourceStepAsksForTheOneDatabaseItsBoxTakes) {
  frmEcoRiskWizardFiles_Step1 step;
  EXPECT_EQ(step.windowTitle(), "Ecological Zida Setup Wizard- Step 1 of 2- Identify Source Database");
  EXPECT_EQ(step.Label1[2]->text(), "Identify the benchmark database.");
  EXPECT_EQ(step.Label1[0]->text(), "The benchmark database is  . . . (usually eco_toxdata.mdb)");
  // The search covers the whole widget tree, so a second text box added anywhere in the step would
  // make this fail.
  EXPECT_EQ(step.findChildren<QLineEdit *>().size(), 1);
}

TEST_F(EcologicalRiskSetupTest, NextWithTheDefaultFolderSaysItWasNotFound) {
  frmEcoRiskWizardFiles_Step1 step;
  step.setInstallationPath(folder + "/");
  // The first function acts on the window while the second, which opens it, is still waiting for
  // it to close.
  kova::test::WhileShown(
      step,
      [&] {
        step.Command2[2]->click();
        EXPECT_TRUE(step.isVisible());
        // The answer has to be queued before the click, because the question is asked and answered
        // during it. Command2[1] is the button that ends the set-up.
        responder.queueMessage(forms::vbNo);
        step.Command2[1]->click();
        EXPECT_TRUE(step.isVisible()) << "No keeps the step open";
        step.close();
      },
      [&] { step.SelectTheFiles(); });
  // Next accounts for the first prompt and the cancel button for the second. Closing the window
  // afterwards adds none, so the close box of this step cancels without asking.
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{ecotest::NotFoundText(folder + "/ is a folder, not a database file"),
                         "Are you sure you want to terminate the risk setup now?"}));
  EXPECT_TRUE(step.SetupCanceled()) << "No to the question, then the close box: cancelled";
}

// Unlike the source step, this one asks when its close box is used. The answer decides between
// cancelling (Yes) and going on without a reset (No), but does not keep the window open.
TEST_F(EcologicalRiskSetupTest, TheBenchmarkStepsCloseBoxAsksAndGoesOnAsSkipAfterNo) {
  for (const int answer : {forms::vbNo, forms::vbYes}) {
    frmEcoRiskWizardToxicologicalFile step;
    // Drops the prompt recorded in the first pass, which would otherwise be counted in the second.
    responder.clear();
    responder.queueMessage(answer);
    kova::test::WhileShown(
        step, [&] { step.close(); }, [&] { step.SelectFiles(); });
    EXPECT_EQ(responder.promptTexts(), QStringList{"Are you sure you want to terminate the risk setup now?"});
    EXPECT_FALSE(step.isVisible()) << "the window closes whatever the answer";
    EXPECT_EQ(step.SetupCanceled(), answer == forms::vbYes);
    EXPECT_FALSE(step.ResetToxicologicalParameters());
  }
}

// Provides a project with a completed set-up of Copper, Pyrene and Arsenic. A test calls
// SetUpProject itself, so it can use the other helpers before or after it.
class EcologicalTablesOfAProject : public EcologicalRiskSetupTest {
protected:
  void SetUpProject() {
    Contaminants({"", "Copper", "Pyrene", "Arsenic"}, {"", "7440508", "", ""});
    StartWithYes();
    NameTheFile(ecotest::WriteEcoFile("tables-of-project"));
    script.On("frmEcoRiskWizardSetup_Step2", [](QWidget &w) {
      auto &match = As<frmEcoRiskWizardSetup_Step2>(w);
      // Command1[0] registers one recommendation at a time and is disabled when none is left,
      // which ends the loop.
      while (match.Command1[0]->isEnabled())
        match.Command1[0]->click();
      match.Command1[2]->click();
    });
    setup.ShowRiskWizard();
    ASSERT_TRUE(setup.RiskIsNowSetup);
    // Later checks compare the whole prompt list, so it has to start empty after the set-up.
    responder.clear();
    // A table with a similar name that the set-up does not own; the deletion test uses it to show
    // that unrelated project tables survive.
    ecotest::MakeTable(*project, "Ecological Indexes", {{"Name", dao::dbText}}, {{"Copper"}});
  }
};

// The second argument of DeleteEcoSetup tells whether to ask first. With true, both No and the
// close box return false and change nothing; with false, the deletion starts at once.
TEST_F(EcologicalTablesOfAProject, DeletionRemovesTheFifteenTablesAndKeepsTheIndexTable) {
  SetUpProject();
  EcologicalRiskSetupLibrary ask;
  script.On("frmEcoDeleteEcoSetup", [](QWidget &w) { As<frmEcoDeleteEcoSetup>(w).cmdStop->click(); });
  EXPECT_FALSE(ask.DeleteEcoSetup(*project, true)) << "the caller learns of the No";
  script.On("frmEcoDeleteEcoSetup", [](QWidget &w) { w.close(); });
  EXPECT_FALSE(ask.DeleteEcoSetup(*project, true));
  for (const std::string &table : ecotables::SetupTablesInDeletionOrder())
    EXPECT_NE(project->TableDefs().Find(table), nullptr) << "No and the close box keep " << table;
  EXPECT_NE(project->TableDefs().Find(ecotables::kSetupSource), nullptr) << "the set-up recorded its source";
  // One snapshot serves all the probe runs, because a failed deletion must restore the project
  // completely and so hands the next run the same starting state.
  const auto before = kova::test::DumpDatabase(*project);
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 40, [&](kova::test::FaultProbe &probe) {
        const bool raised =
            kova::test::RaisesWhileProbed(probe, [&] { setup.DeleteEcoSetup(*project, false); });
        // An error must be raised exactly when the injected fault was reached: a swallowed failure
        // and an unrelated error both break this equality. The run that reaches no fault is the
        // one that really deletes the tables.
        EXPECT_EQ(raised, probe.reached) << probe.What();
        if (raised)
          EXPECT_EQ(kova::test::DumpDatabase(*project), before) << "all fifteen stay: " << probe.What();
      });
  EXPECT_EQ(failures, 16) << "one write per table, and one for the record of the source file";
  for (const std::string &table : ecotables::SetupTablesInDeletionOrder())
    EXPECT_EQ(project->TableDefs().Find(table), nullptr) << table;
  EXPECT_EQ(project->TableDefs().Find(ecotables::kSetupSource), nullptr);
  EXPECT_NE(project->TableDefs().Find("Ecological Indexes"), nullptr);
  setup.DeleteEcoSetup(*project, false);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "missing tables are passed over silently";
}

TEST_F(EcologicalTablesOfAProject, TheVersionReportCountsNamedContaminantsAndNamesTheVersion) {
  SetUpProject();
  // The table stays but loses its rows, so the report must say 0 contaminants rather than that no
  // information was found.
  project->Execute("DELETE FROM [Ecological SD Benchmarks]");
  // Twelve rows, two of them without a name.
  project->TableDefs().Delete("Ecological SW Benchmarks");
  std::vector<ecotest::Row> rows;
  // Row 4 has an empty name and row 9 a Null one; neither is counted, so 12 rows give 10
  // contaminants.
  for (int k = 0; k < 12; ++k)
    rows.push_back({k == 4   ? dao::Value("")
                    : k == 9 ? dao::Value()
                             : dao::Value("Analyte " + std::to_string(k))});
  ecotest::MakeTable(*project, "Ecological SW Benchmarks", {{"Analyte", dao::dbText}}, rows);
  frmEcoCheckEcoVersion report;
  // Setting the database fills in the labels, so the tables have to be in their final state before
  // this call.
  report.setDatabase(*project);
  EXPECT_EQ(report.lblSWBenchmarks->text(),
            "Surface water benchmark information exists for 10 contaminants.");
  EXPECT_EQ(report.lblSDBenchmarks->text(), "Sediment benchmark information exists for 0 contaminants.");
  // The soil table is left as the set-up filled it, with one row each for Copper, Pyrene and
  // Arsenic.
  EXPECT_EQ(report.lblSOBenchmarks->text(), "Soil benchmark information exists for 3 contaminants.");
  EXPECT_EQ(report.lblVersionDescription->text(),
            "Benchmark information is from eco_toxdata.mdb version 4.1. Dated 5/12/2004.");
  EXPECT_EQ(report.lblEcologicalHierarchies->text(),
            "Ecological benchmark hierarchy information is present.");
  EXPECT_EQ(report.lblSDConversionFactors->text(), "Sediment conversion factor information is present.");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// A missing table is reported twice over: by a prompt, and by a label that says the information is
// missing. The report is still filled in to its last label.
TEST_F(EcologicalRiskSetupTest, TheVersionReportOfAProjectWithoutSetUpSaysWhatIsMissing) {
  frmEcoCheckEcoVersion report;
  report.setDatabase(*project);
  EXPECT_EQ(responder.promptTexts().size(), 9) << "two lookups of the version and seven tables";
  EXPECT_EQ(report.lblVersionDescription->text(), "No benchmark version information was found.");
  EXPECT_EQ(report.lblSWBenchmarks->text(), "No surface water benchmark information found.");
  EXPECT_EQ(report.lblSDBenchmarks->text(), "No sediment benchmark information found.");
  EXPECT_EQ(report.lblSOBenchmarks->text(), "No soil benchmark information found.");
  EXPECT_EQ(report.lblEcologicalHierarchies->text(),
            "Ecological benchmark hierarchy information is missing.");
  EXPECT_EQ(report.lblPhysicalParameters->text(), "Physical parameters information is missing.");
  EXPECT_EQ(report.lblSWConversionFactors->text(), "Surface water conversion factor information is missing.");
  EXPECT_EQ(report.lblSDConversionFactors->text(), "Sediment conversion factor information is missing.");
  EXPECT_EQ(report.windowTitle(), "Version Information for Ecological Zida");
  EXPECT_EQ(report.RiskHelpContextID(), 3016);
}

// The single match as the analyst would use it: the replacement is the list row of a name.
class ScriptedSingleMatch : public SingleMatch {
public:
  explicit ScriptedSingleMatch(std::vector<std::string> &log, std::string pick)
      : mLog(log), mPick(std::move(pick)) {}
  // Takes the place of the modal window: it logs what the rematch handed over, then sets the
  // Replacement members from which the rematch learns the choice.
  void ShowMatchupOptions() override {
    const std::string &table = SourceRecordSetName;
    // The first log entry has the form table|caption|CAS column|name column; the rows of the list
    // follow it.
    mLog.push_back(table + "|" + CaptionForMatchupForm + "|" +
                   std::to_string(FieldWhereMatchingCASMayBeFound) + "|" +
                   std::to_string(FieldWhereMatchingNameMayBeFound));
    // The list as the window reads it: from the file named, where the rematch wrote it.
    std::shared_ptr<dao::Database> db = singlematch::OpenSourceDatabase(SourceDatabaseName);
    const auto rows = ecotest::Rows(*db, "SELECT * FROM [" + table + "] ORDER BY TableIndexer");
    mLog.insert(mLog.end(), rows.begin(), rows.end());
    // The name is passed as a parameter, so one with an apostrophe, such as 4,4'-DDT, needs no
    // quoting.
    auto row = db->OpenRecordset("SELECT * FROM [" + table + "] WHERE Analyte = ?", {dao::Value(mPick)});
    // A pick that is not in the list counts as no selection, and the replacement values are then
    // left untouched.
    ReplacementWasSelected = !row->Eof();
    if (ReplacementWasSelected) {
      // The columns are read by the positions the rematch supplied, so a wrong position shows up
      // as a wrong name or number in the test.
      ReplacementCasNumber =
          row->Fields(static_cast<int>(FieldWhereMatchingCASMayBeFound)).Value().AsString();
      ReplacementName = row->Fields(static_cast<int>(FieldWhereMatchingNameMayBeFound)).Value().AsString();
      ReplacementIndex = static_cast<long>(row->Fields("TableIndexer").Value().AsLong());
    }
  }

private:
  std::vector<std::string> &mLog;
  std::string mPick;
};

class Rematch : public EcologicalTablesOfAProject {
protected:
  // Runs one relink with the scripted choice in place of the window. The source member has to name
  // a file beforehand, because its path is queued here as the answer to the Open dialog.
  void Relink(const std::string &name, const std::string &pick, bool &selected, std::string &newName,
              std::string &newCas) {
    // The replacement maker lasts until the end of this function, so a test that does not go
    // through Relink gets the library's own window.
    kova::test::ScopedMaker<SingleMatch> maker(
        [this, pick] { return std::make_unique<ScriptedSingleMatch>(log, pick); });
    responder.queueOpenFile(QString::fromStdString(source));
    setup.SingleContaminantRematch(*project, name, "", selected, newName, newCas);
  }
  std::string source;
  std::vector<std::string> log;
};

TEST_F(Rematch, TheChosenRowReplacesTheContaminantsRowsAndOneWithoutARowGoes) {
  SetUpProject();
  source = ecotest::WriteEcoFile("rematch-source");
  bool selected = false;
  std::string name, cas;
  Relink("Pyrene", "ARSENIC III", selected, name, cas);
  EXPECT_TRUE(selected);
  EXPECT_EQ(name, "ARSENIC III");
  EXPECT_EQ(cas, "7440382");
  ASSERT_GE(log.size(), 2u);
  // The list's own columns: CAS number at 0, the name at 1.
  EXPECT_EQ(log[0], "SW_SD_SO AnalyteCas Target|Ecological Zida - Benchmark Relink|0|1");
  EXPECT_EQ(log[1], "129000|Pyrene|1");
  // The expected order puts "Arsenic" before "ARSENIC III", which holds when the sort ignores
  // letter case; a binary sort would reverse them.
  EXPECT_EQ(ecotest::Rows(*project,
                          "SELECT Analyte, [Tolvan R4- Acute] FROM [Ecological SW Benchmarks] ORDER BY "
                          "Analyte"),
            (Texts{"Arsenic|0.36", "ARSENIC III|0.3", "Copper|0.0092"}))
      << "Pyrene had no surface water row: the replacement's is added";
  // Before the relink this table held Copper and Pyrene. With no source row to take over, removing
  // the old name leaves Copper alone.
  EXPECT_EQ(ecotest::Rows(*project, "SELECT Analyte FROM [Ecological SD Benchmarks] ORDER BY Analyte"),
            (Texts{"Copper"}))
      << "ARSENIC III has no sediment row: Pyrene's goes";
  EXPECT_EQ(responder.dialogs()[0].fileName, "eco_toxdata.mdb");
}

// The library's own single-match window reads the working table the rematch wrote into the
// copy of the file it holds, and its choice is the replacement.
TEST_F(Rematch, TheSingleMatchWindowListsTheWorkingTableOfTheCopy) {
  SetUpProject();
  source = ecotest::WriteEcoFile("rematch-window");
  QStringList entries;
  // The handler has to be in place before the rematch starts, as the window opens inside that
  // call; the entries are collected there because the list goes with the window.
  kova::test::AnswerNextModal<frmSingleMatch>([&entries](frmSingleMatch &window) {
    for (int row = 0; row < window.List1->count(); ++row)
      entries << window.List1->item(row)->text();
    // Typed in lower case on purpose: the result below has the file's spelling, so the entry is
    // found regardless of letter case.
    window.Text1->setText("arsenic iii");
    window.SelectTheEntry();
  });
  responder.queueOpenFile(QString::fromStdString(source));
  bool selected = false;
  std::string name, cas;
  setup.SingleContaminantRematch(*project, "Pyrene", "129000", selected, name, cas);
  ASSERT_FALSE(entries.isEmpty());
  EXPECT_TRUE(entries.contains("Pyrene   -   129000")) << entries.join("|").toStdString();
  EXPECT_TRUE(selected);
  EXPECT_EQ(name, "ARSENIC III");
  EXPECT_EQ(cas, "7440382");
}

TEST_F(Rematch, AReplacementWithARowOfItsOwnTakesTheSourceRowAndTheOldNameGoes) {
  SetUpProject();
  source = ecotest::WriteEcoFile("rematch-existing");
  // Marks the project's own Copper row with a value the file does not have. Afterwards the row
  // reads 40 again, which shows that it was overwritten from the file, neither kept nor
  // duplicated.
  project->Execute("UPDATE [Ecological SO Benchmarks] SET [Tolvan R4] = 99 WHERE Analyte = 'Copper'");
  bool selected = false;
  std::string name, cas;
  Relink("Pyrene", "Copper", selected, name, cas);
  EXPECT_TRUE(selected);
  EXPECT_EQ(
      ecotest::Rows(*project, "SELECT Analyte, [Tolvan R4] FROM [Ecological SO Benchmarks] ORDER BY Analyte"),
      (Texts{"Arsenic|10", "Copper|40"}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(Rematch, ATableOfAnotherLayoutIsNamedAndTheOthersAreStillUpdated) {
  SetUpProject();
  ecotest::EcoFileOptions options;
  options.more = [](dao::Database &db) {
    // One extra column makes the field counts of the two BIO tables differ, which is what the
    // comparison before the copy detects.
    db.TableDefs("Ecological BIO Benchmarks")
        .Fields()
        .Append(db.TableDefs("Ecological BIO Benchmarks").CreateField("Extra", dao::dbText));
  };
  source = ecotest::WriteEcoFile("rematch-layout", options);
  bool selected = false;
  std::string name, cas;
  Relink("Pyrene", "Copper", selected, name, cas);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString(
                "Different number of fields for Ecological BIO Benchmarks of " + source +
                " and Ecological BIO Benchmarks of " + project->Name() + " Terminating update.")});
  // Despite the closing words of the prompt, the mismatch stops the update of that one table:
  // Pyrene is still removed from the sediment table.
  EXPECT_EQ(ecotest::Rows(*project, "SELECT Analyte FROM [Ecological SD Benchmarks] ORDER BY Analyte"),
            (Texts{"Copper"}));
}

TEST_F(Rematch, EachFailedWriteOfTheRelinkLeavesEveryBenchmarkTable) {
  SetUpProject();
  source = ecotest::WriteEcoFile("rematch-writes");
  // The rows are replaced directly from an opened copy of the file, with no dialog or window
  // between, so the probed section contains nothing but the update itself.
  auto copy = dao::DBEngine().Workspaces(0).OpenPrivateCopy(source);
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::Persistent, 40, [&](kova::test::FaultProbe &probe) {
        // Taken anew in each run, so the comparison is with the state in which that run started.
        const auto before = kova::test::DumpDatabase(*project);
        const bool raised = kova::test::RaisesWhileProbed(probe, [&] {
          EcologicalRematch::ReplaceBenchmarkRows(*copy, *project, "Pyrene", "ARSENIC III");
        });
        EXPECT_EQ(raised, probe.reached) << probe.What();
        if (raised)
          EXPECT_EQ(kova::test::DumpDatabase(*project), before) << probe.What();
      });
  // A lower bound, unlike the exact count in the deletion test: the number of writes depends on
  // which tables hold rows of the two names.
  EXPECT_GE(failures, 3);
}

TEST_F(Rematch, ACancelledDialogOrAFileThatIsNotThereChangesNothing) {
  SetUpProject();
  const auto before = kova::test::DumpDatabase(*project);
  bool selected = false;
  // Filled with a marker so that an output cleared or overwritten by an abandoned relink would be
  // noticed.
  std::string name = "kept", cas = "kept";
  responder.queueDialogCancel();
  setup.SingleContaminantRematch(*project, "Pyrene", "", selected, name, cas);
  responder.queueOpenFile(QString::fromStdString(folder + "/absent.mdb"));
  setup.SingleContaminantRematch(*project, "Pyrene", "", selected, name, cas);
  EXPECT_FALSE(selected);
  EXPECT_EQ(name, "kept");
  // One prompt for two calls: cancelling the dialog is silent, and the absent file is the one that
  // is reported.
  EXPECT_EQ(responder.promptTexts(),
            QStringList{ecotest::NotFoundText("there is no file " + folder + "/absent.mdb")});
  EXPECT_EQ(kova::test::DumpDatabase(*project), before);
}

} // namespace
