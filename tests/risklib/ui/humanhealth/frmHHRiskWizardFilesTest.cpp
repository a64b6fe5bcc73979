// The database pages of the human-health set-up: the file test with its messages (a bare
// folder, a missing file, a pipe), the default names, Browse with its version checks, Next >>
// with the scenario file's probe, a file the set-up would refuse keeping the page open with
// both names as typed, and the question before the set-up ends.
#include "risklib/ui/humanhealth/frmHHRiskWizardFiles.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

#include <fstream>

#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardToxicologicalFile.h"
#include "tests/risklib/humanhealth/HHSetupTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

// The texts are compared whole, so a change of wording or spacing on the pages, even the double
// blank after a full stop, must be made here too.
const QString kNotFound = "The database you selected was not found.";
const QString kTerminate = "Are you sure you want to terminate the risk setup now?";
const QString kVersionOne =
    "The selected scenario parameters database is Version 1.0.  To continue, it must be "
    "converted to Version 2.0. Would you like to continue?";

// The whole message of a database the set-up refuses.
QString Refusal(const std::string &what, const std::string &path, const std::string &detail) {
  // The detail must bring its own closing full stop, since the last sentence follows it after one
  // blank.
  return QString::fromStdString("The " + what + " database " + path + " cannot be used: " + detail +
                                " Nothing was copied into the project.");
}
std::string Template(const std::string &name) {
  return "The template " + name + " in " + forms::AppPaths::installDataFolder().toStdString() +
         " shows the tables and fields KOVA reads, and the help (F1) describes them.";
}

// What a scenario file that holds of the tables the set-up reads only "Food Ingestion" (and,
// `versioned`, "ScenarioVersion") is told: every table it lacks, in one message. The excavation
// water tables are read only where a file has them.
std::string LacksAllButFoodIngestion(bool versioned) {
  std::vector<std::string> lacked;
  // A missing version table is named first, ahead of the parameter tables, because the message is
  // compared as one string and order counts.
  if (!versioned)
    lacked.push_back("ScenarioVersion");
  for (const std::string &table : hhsetuptest::ScenarioTableNames())
    if (table != "Excavation Surfacewater" && table != "Excavation Groundwater")
      lacked.push_back(table);
  std::string list;
  // Joins the quoted names with commas and puts "and" before the last one: three names A, B, C
  // give "A", "B" and "C", and a single name stands alone. The test for the first name comes
  // before the test for the last, so a list of one gets no "and".
  for (size_t k = 0; k < lacked.size(); ++k)
    list += (k == 0 ? "" : k + 1 == lacked.size() ? " and " : ", ") + ("\"" + lacked[k] + "\"");
  return "it lacks the tables " + list + ". " + Template("ScenarioParameters.mdb");
}

// Each test starts with one toxicological file and one scenario file that the pages accept, so a
// case only has to replace the file it wants refused. The responder answers the message boxes and
// file dialogs.
class frmHHRiskWizardFilesTest : public ::testing::Test {
protected:
  std::string folder = kova::test::MakeScratchFolder("hh-pages");
  std::string tox = hhsetuptest::WriteToxFile("hh-pages-tox");
  std::string scenario = hhsetuptest::WriteScenarioFile("hh-pages-scen");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(frmHHRiskWizardFilesTest, TheFileTestRefusesAFolderAMissingFileAndAPipeAsNotFound) {
  const std::string pipe = folder + "/pipe.mdb";
  // Opening a pipe to read normally blocks until something writes to it, so a check that simply
  // opened the path would hang the test. The page has to see that it is no regular file and report
  // it as not found.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool ok;
  };
  const Case cases[] = {{folder + "/", false}, {folder + "/none.mdb", false}, {pipe, false}, {tox, true}};
  frmHHRiskWizardFiles page;
  for (const Case &c : cases) {
    responder.clear();
    // Starts as the opposite of the expected result, so a call that leaves the flag untouched
    // fails the check.
    bool ok = !c.ok;
    page.CheckTheFileName(c.path, ok);
    EXPECT_EQ(ok, c.ok) << c.path;
    EXPECT_EQ(responder.promptTexts(), c.ok ? QStringList{} : QStringList{kNotFound}) << c.path;
  }
}

TEST_F(frmHHRiskWizardFilesTest, EmptyNamesTakeTheInstallationPathOrTheLibraryFolder) {
  const std::string library = forms::AppPaths::installFolder().toStdString() + "/";
  struct Case {
    std::string given, installation, shown;
  };
  // The three cases give the order of preference: a name already set wins, then the installation
  // path, and the program's own folder is used only when both are empty. Both boxes follow the
  // same rule.
  const Case cases[] = {{"", "", library}, {"", "/inst/", "/inst/"}, {"/given/", "/inst/", "/given/"}};
  for (const Case &c : cases) {
    frmHHRiskWizardFiles page;
    page.setChemicalDatabaseName(c.given);
    page.setScenarioDatabaseName(c.given);
    page.setInstallationPath(c.installation);
    page.FillInFileNames();
    EXPECT_EQ(page.Text1[0]->text().toStdString(), c.shown);
    EXPECT_EQ(page.Text1[1]->text().toStdString(), c.shown);
  }
}

TEST_F(frmHHRiskWizardFilesTest, NextTakesTheNamesOnlyWhenBothFilesReadAndTheScenarioFileHasItsVersion) {
  // Has one parameter table but no version table, which is what makes the page ask about
  // converting from Version 1.0.
  const std::string unversioned =
      hhsetuptest::WriteScenarioFile("hh-pages-v1", {.withVersionTable = false, .only = {"Food Ingestion"}});
  const std::string text = folder + "/notes.mdb";
  std::ofstream(text) << "not a database";
  // The table of profiles exists but has no rows, so the file opens as a database and is refused
  // for its content.
  const std::string empty =
      hhsetuptest::WriteToxFile("hh-pages-empty", {.profiles = std::vector<hhsetuptest::Profile>{}});
  // Keeps its version table, so no conversion question comes up and the refusal for the missing
  // tables is the only message.
  const std::string partial =
      hhsetuptest::WriteScenarioFile("hh-pages-partial", {.only = {"Food Ingestion"}});
  // The answers are queued in the order the page asks, and the texts told must match in number and
  // order. Taken means both names are accepted together; canceled means the set-up ends. A refusal
  // sets neither, and the page stays open.
  struct Case {
    const char *what;
    std::string toxicological, scenario;
    std::vector<int> answers;
    QStringList told;
    bool taken, canceled;
  };
  // The file faults and the answer No leave the set-up running. Only the text file, which raises a
  // database error, ends it, after OK to the error and Yes to the question about terminating.
  const Case cases[] = {
      {"both good", tox, scenario, {}, {}, true, false},
      {"untouched folder",
       folder + "/",
       scenario,
       {},
       {hhsetuptest::NotFoundText(true, folder + "/ is a folder, not a database file")},
       false,
       false},
      {"no scenario version, No", tox, unversioned, {forms::vbNo}, {kVersionOne}, false, false},
      // The set-up could not go on with it: the page says why and stays.
      {"no scenario version, Yes",
       tox,
       unversioned,
       {forms::vbYes},
       {kVersionOne, Refusal("scenario parameters", unversioned, LacksAllButFoodIngestion(false))},
       false,
       false},
      {"no toxicological profile",
       empty,
       scenario,
       {},
       {Refusal("toxicological profiles", empty,
                "its table \"ToxicologicalProfiles\" holds no rows. Fill in the table (the example file "
                "beside the template shows how).")},
       false,
       false},
      {"a partial scenario file",
       tox,
       partial,
       {},
       {Refusal("scenario parameters", partial, LacksAllButFoodIngestion(true))},
       false,
       false},
      {"scenario no database, Yes",
       tox,
       text,
       {forms::vbOK, forms::vbYes},
       {"An error (Unrecognized database format '" + QString::fromStdString(text) +
            "'.) occurred while verifying the databases.  Terminating setup.",
        kTerminate},
       false,
       true},
  };
  for (const Case &c : cases) {
    responder.clear();
    for (int answer : c.answers)
      responder.queueMessage(answer);
    // A new page for each case, so that names taken or a cancelation from one case cannot carry
    // over to the next.
    frmHHRiskWizardFiles page;
    // A recognizable earlier name: if the page refuses, both properties must still hold it, even
    // when only one of the two files was at fault.
    page.setChemicalDatabaseName("/before/");
    page.setScenarioDatabaseName("/before/");
    // Must run before the boxes are set, since it writes the names into them and would replace the
    // typed paths.
    page.FillInFileNames();
    page.Text1[0]->setText(QString::fromStdString(c.toxicological));
    page.Text1[1]->setText(QString::fromStdString(c.scenario));
    page.Command2[2]->click();
    EXPECT_EQ(responder.promptTexts(), c.told) << c.what;
    EXPECT_EQ(page.ChemicalDatabaseName(), c.taken ? c.toxicological : "/before/") << c.what;
    EXPECT_EQ(page.ScenarioDatabaseName(), c.taken ? c.scenario : "/before/") << c.what;
    EXPECT_EQ(page.SetupCanceled(), c.canceled) << c.what;
    // The names stay as typed, so that only the file at fault is chosen again.
    EXPECT_EQ(page.Text1[0]->text().toStdString(), c.toxicological) << c.what;
    EXPECT_EQ(page.Text1[1]->text().toStdString(), c.scenario) << c.what;
  }
}

TEST_F(frmHHRiskWizardFilesTest, CancelAsksAndOnlyYesEndsTheSetUp) {
  for (int answer : {forms::vbNo, forms::vbYes}) {
    responder.clear();
    responder.queueMessage(answer);
    frmHHRiskWizardFiles page;
    // Button 1 is Cancel and button 2, used above, is Next. After No the page must not count as
    // canceled, so the loop tries both answers on a fresh page.
    page.Command2[1]->click();
    EXPECT_EQ(responder.promptTexts(), QStringList{kTerminate});
    EXPECT_EQ(page.SetupCanceled(), answer == forms::vbYes);
  }
}

TEST_F(frmHHRiskWizardFilesTest, BrowseStartsInTheFolderAndAsksAgainUntilAFileOfTheRightVersionIsChosen) {
  hhsetuptest::ToxOptions old;
  // 3.9 lies just under the required version 4, so the page must compare with the fraction and not
  // round it up.
  old.versions = {dao::Value(3.9)};
  const std::string tooOld = hhsetuptest::WriteToxFile("hh-pages-old", old);
  frmHHRiskWizardFiles page;
  page.setChemicalDatabaseName(folder + "/");
  page.setScenarioDatabaseName(folder + "/");
  page.FillInFileNames();
  // Two answers are queued because the first file is refused and the dialog opens again by itself.
  // One click on Browse must use up both.
  responder.queueOpenFile(QString::fromStdString(tooOld));
  responder.queueOpenFile(QString::fromStdString(tox));
  page.Command1[0]->click();
  const auto dialogs = responder.dialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].initDir.toStdString(), folder + "/");
  // The name so far is a folder, so the dialog starts in it and offers no file name.
  EXPECT_TRUE(dialogs[0].fileName.isEmpty());
  EXPECT_EQ(dialogs[0].filter, "Microsoft Database (.mdb)|*.mdb|All Files (*.*)|*.*|");
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{QString::fromStdString(
          "The Version Number of this toxicological file (3.9) is too old for this version of KOVA, which "
          "needs "
          "version 4 or later.  Please use a more recent version of the toxicological parameters file.  " +
          hhsetuptest::ShippedFiles(true))});
  // Browse takes an accepted file at once, without Next being pressed, and changes only its own
  // database; the scenario name is still the folder.
  EXPECT_EQ(page.ChemicalDatabaseName(), tox);
  EXPECT_EQ(page.Text1[0]->text().toStdString(), tox);
  EXPECT_EQ(page.ScenarioDatabaseName(), folder + "/");
}

TEST_F(frmHHRiskWizardFilesTest, TheSingleDatabasePageResetsOrSkipsEachPartInTurn) {
  struct Case {
    bool resetToxicological, resetScenario;
  };
  // The page asks for the toxicological file first, as step 0, and then for the scenario file, as
  // step 1. Button 2 resets the part with the typed file and button 3 skips it. The cases cover a
  // reset of either part alone and of neither.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    frmHHRiskWizardToxicologicalFile page;
    page.setChemicalDatabaseName("/given/");
    page.setScenarioDatabaseName("/given/");
    page.SetupTheForm();
    page.FillInFileNames();
    // Typed in even when the part is then skipped, to show that a skipped part keeps its earlier
    // name whatever the box holds.
    page.Text1->setText(QString::fromStdString(tox));
    page.Command2[c.resetToxicological ? 2 : 3]->click();
    EXPECT_EQ(page.CurrentStep(), 1);
    // Moving to step 1 refills the one shared box with the scenario name, so the path typed for
    // the first part does not carry over.
    EXPECT_EQ(page.Text1->text(), "/given/");
    page.Text1->setText(QString::fromStdString(scenario));
    page.Command2[c.resetScenario ? 2 : 3]->click();
    EXPECT_EQ(page.ResetToxicologicalParameters(), c.resetToxicological);
    EXPECT_EQ(page.ResetScenarioParameters(), c.resetScenario);
    EXPECT_EQ(page.ChemicalDatabaseName(), c.resetToxicological ? tox : "/given/");
    EXPECT_EQ(page.ScenarioDatabaseName(), c.resetScenario ? scenario : "/given/");
    EXPECT_FALSE(page.SetupCanceled());
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// A file the set-up would refuse keeps the single-database page on its step with the name
// as typed; the next file it can use goes on.
TEST_F(frmHHRiskWizardFilesTest, TheSingleDatabasePageStaysOnAStepWhoseFileWouldBeRefused) {
  const std::string empty =
      hhsetuptest::WriteToxFile("hh-single-empty", {.profiles = std::vector<hhsetuptest::Profile>{}});
  const std::string partial =
      hhsetuptest::WriteScenarioFile("hh-single-partial", {.only = {"Food Ingestion"}});
  frmHHRiskWizardToxicologicalFile page;
  page.setChemicalDatabaseName("/given/");
  page.setScenarioDatabaseName("/given/");
  page.SetupTheForm();
  page.FillInFileNames();
  page.Text1->setText(QString::fromStdString(empty));
  page.Command2[2]->click();
  // A refused file must not advance the step, and the typed name stays in the box so that it can
  // be corrected.
  EXPECT_EQ(page.CurrentStep(), 0);
  EXPECT_EQ(page.Text1->text().toStdString(), empty);
  EXPECT_EQ(responder.promptTexts().size(), 1);
  page.Text1->setText(QString::fromStdString(tox));
  page.Command2[2]->click();
  ASSERT_EQ(page.CurrentStep(), 1);
  // Drops the message about the empty file, so that the next check sees just what the scenario
  // step says.
  responder.clear();
  page.Text1->setText(QString::fromStdString(partial));
  page.Command2[2]->click();
  EXPECT_EQ(responder.promptTexts(),
            QStringList{Refusal("scenario parameters", partial, LacksAllButFoodIngestion(true))});
  // The flag may be set only once a file is accepted; otherwise the set-up would go on to reset
  // the parameters from a file it had refused.
  EXPECT_FALSE(page.ResetScenarioParameters());
  EXPECT_EQ(page.Text1->text().toStdString(), partial);
  page.Text1->setText(QString::fromStdString(scenario));
  page.Command2[2]->click();
  // The refusals on the way leave no trace: after a usable file at each step both parts are marked
  // for reset with the names accepted last, and the set-up is not canceled.
  EXPECT_TRUE(page.ResetToxicologicalParameters());
  EXPECT_TRUE(page.ResetScenarioParameters());
  EXPECT_EQ(page.ChemicalDatabaseName(), tox);
  EXPECT_EQ(page.ScenarioDatabaseName(), scenario);
  EXPECT_FALSE(page.SetupCanceled());
}

} // namespace
