// The human-health risk set-up wizard as the main program drives it, on the self-made
// parameter files: its input checks, the start page, the database pages of a first and a
// repeated set-up, the matching results page, what it writes and reports, and when the
// version-4 fix runs.
#include "risklib/humanhealth/HumanHealthRiskSetup.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/humanhealth/HHSetupMatching.h"
#include "risklib/ui/humanhealth/frmHHRiskSetup.h"
#include "risklib/ui/humanhealth/frmHHRiskSetupWizard.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardFiles.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardStartup.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardToxicologicalFile.h"
#include "tests/risklib/humanhealth/HHSetupTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

using Texts = std::vector<std::string>;
using hhsetuptest::Rows;

void Click(QPushButton *button) {
  ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
  button->click();
}

class HumanHealthRiskSetupTest : public ::testing::Test {
protected:
  void SetUp() override {
    project = hhsetuptest::ScratchProject("wizard");
    setup = plova::Create<HumanHealthRiskSetup>();
    setup->TargetDatabaseForRiskSetup = project.get();
    for (const auto &[name, cas] : std::vector<std::pair<const char *, const char *>>{
             {"Benzene", "71432"}, {"Lead", "7439921"}, {"Benzene", "71432"}, {"Mercury", ""}}) {
      setup->SetOfCasNumbers.push_back(cas);
      setup->SetOfContaminantNames.push_back(name);
    }
  }
  // The analyst's answers: Yes on the start page, the two files on the database page, and on
  // the matching page Register All while it is offered, then Next.
  void AnswerFirstSetUp() {
    script.On("frmHHRiskWizardStartup",
              [](QWidget &w) { Click(static_cast<frmHHRiskWizardStartup &>(w).Command1[0]); });
    script.On("frmHHRiskWizardFiles", [this](QWidget &w) {
      auto &page = static_cast<frmHHRiskWizardFiles &>(w);
      page.Text1[0]->setText(QString::fromStdString(tox));
      page.Text1[1]->setText(QString::fromStdString(scenario));
      Click(page.Command2[2]);
    });
    script.On("frmHHRiskSetup", [](QWidget &w) {
      auto &page = static_cast<frmHHRiskSetup &>(w);
      while (page.Command1[1]->isEnabled())
        page.Command1[1]->click();
      Click(page.Command1[2]);
    });
  }
  bool HasTable(const std::string &name) {
    project->TableDefs().Refresh();
    return project->TableDefs().Find(name) != nullptr;
  }

  std::string tox = hhsetuptest::WriteToxFile("wizard-tox");
  std::string scenario = hhsetuptest::WriteScenarioFile("wizard-scen");
  std::shared_ptr<dao::Database> project;
  std::unique_ptr<HumanHealthRiskSetup> setup;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

TEST_F(HumanHealthRiskSetupTest, InputsNotSetAreToldAndNoPageIsShown) {
  struct Case {
    bool names, cas;
    const char *message;
  };
  const Case cases[] = {{false, false, "Property SetOfContaminantNames has not been properly set."},
                        {false, true, "Property SetOfContaminantNames has not been properly set."},
                        {true, false, "Property SetOfCasNumbers has not been properly set."}};
  for (const Case &c : cases) {
    responder.clear();
    auto wizard = plova::Create<HumanHealthRiskSetup>();
    wizard->TargetDatabaseForRiskSetup = project.get();
    if (c.names)
      wizard->SetOfContaminantNames.push_back("Benzene");
    if (c.cas)
      wizard->SetOfCasNumbers.push_back("71432");
    wizard->ShowRiskWizard();
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
    EXPECT_FALSE(wizard->SetupCanceled);
    EXPECT_FALSE(wizard->RiskIsNowSetup);
  }
  EXPECT_TRUE(script.handled.isEmpty());
}

TEST_F(HumanHealthRiskSetupTest, NoOrTheCloseBoxOnTheStartPageCancelsWithNothingWritten) {
  for (bool closeBox : {false, true}) {
    script.On("frmHHRiskWizardStartup", [closeBox](QWidget &w) {
      auto &page = static_cast<frmHHRiskWizardStartup &>(w);
      if (closeBox)
        page.close();
      else
        Click(page.Command1[1]);
    });
    setup->ShowRiskWizard();
    EXPECT_TRUE(setup->SetupCanceled) << closeBox;
    EXPECT_FALSE(setup->RiskIsNowSetup) << closeBox;
    EXPECT_TRUE(kova::test::DumpDatabase(*project).empty()) << closeBox;
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << closeBox;
  }
  EXPECT_EQ(script.handled, (QStringList{"frmHHRiskWizardStartup", "frmHHRiskWizardStartup"}));
}

TEST_F(HumanHealthRiskSetupTest, AFirstSetUpMatchesBuildsTheTablesAndGivesEachEntryItsRow) {
  AnswerFirstSetUp();
  setup->ShowRiskWizard();
  ASSERT_TRUE(setup->RiskIsNowSetup) << responder.promptTexts().join("|").toStdString();
  EXPECT_FALSE(setup->SetupCanceled);
  EXPECT_TRUE(setup->ResetToxicologicalParameters);
  EXPECT_TRUE(setup->ResetScenarioParameters);
  EXPECT_EQ(setup->ChemicalDatabaseName, tox);
  EXPECT_EQ(setup->ScenarioDatabaseName, scenario);
  // Benzene (matched) and Lead (matched) are registered; Mercury (no match) is not; the second
  // Benzene entry shares the first's row.
  EXPECT_EQ(setup->OfficiallyMatched, (std::vector<bool>{false, true, true, true, false}));
  EXPECT_EQ(setup->ResultantContaminantNames, (Texts{"", "Benzene", "Lead", "Benzene", ""}));
  EXPECT_EQ(setup->ResultantCasNumbers, (Texts{"", "71432", "7439921", "71432", ""}));
  EXPECT_EQ(setup->SubsetRecordsetPointers, (std::vector<long>{0, 1, 2, 1, 0}));
  EXPECT_EQ(
      Rows(*project, "SELECT [TableIndexer], [Names] FROM [Chemical Parameters] ORDER BY [TableIndexer]"),
      (Texts{"1|Benzene", "2|Lead"}));
  EXPECT_TRUE(HasTable("Residential Soil"));
  EXPECT_TRUE(HasTable("ScenarioVersion"));
  // The version-4 fix ran: the lookup index is there and nothing was said.
  EXPECT_TRUE(project->TableDefs("Chemical Parameters").Indexes().Find("Names"));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(script.handled,
            (QStringList{"frmHHRiskWizardStartup", "frmHHRiskWizardFiles", "frmHHRiskSetup"}));
}

// Leaving the matching page is no cancel: nothing is set up or written, and on a first set-up
// the version-4 fix does not run (it would tell of eight missing tables).
TEST_F(HumanHealthRiskSetupTest, QuittingTheMatchingPageOfAFirstSetUpWritesNothingAndSaysNothingMore) {
  AnswerFirstSetUp();
  script.On("frmHHRiskSetup", [](QWidget &w) { Click(static_cast<frmHHRiskSetup &>(w).Command1[4]); });
  responder.queueMessage(forms::vbYes);
  setup->ShowRiskWizard();
  EXPECT_FALSE(setup->SetupCanceled);
  EXPECT_FALSE(setup->RiskIsNowSetup);
  EXPECT_EQ(setup->OfficiallyMatched.size(), 1u);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Are you sure you want to terminate matching operations now?"});
  EXPECT_TRUE(kova::test::DumpDatabase(*project).empty());
}

TEST_F(HumanHealthRiskSetupTest, ARepeatedSetUpResetsOnlyThePartsTheAnalystResets) {
  AnswerFirstSetUp();
  setup->ShowRiskWizard();
  ASSERT_TRUE(setup->RiskIsNowSetup);
  const auto firstSetUp = kova::test::DumpDatabase(*project);
  // The second set-up uses other files: a new oral RfD of Benzene, and new scenario values.
  auto profiles = hhsetuptest::StandardProfiles();
  profiles[0].values[0] = 0.004;
  hhsetuptest::ToxOptions options;
  options.profiles = profiles;
  const std::string otherTox = hhsetuptest::WriteToxFile("wizard-tox-2", options);
  const std::string otherScenario =
      hhsetuptest::WriteScenarioFile("wizard-scen-2", {.only = {"Food Ingestion"}});
  struct Case {
    bool resetToxicological, resetScenario;
  };
  for (const Case c : {Case{false, false}, Case{true, false}}) {
    script.On("frmHHRiskWizardToxicologicalFile", [&](QWidget &w) {
      auto &page = static_cast<frmHHRiskWizardToxicologicalFile &>(w);
      EXPECT_EQ(page.windowTitle(), "Zida Setup Wizard - Toxicological Setup");
      page.Text1->setText(QString::fromStdString(otherTox));
      Click(c.resetToxicological ? page.Command2[2] : page.Command2[3]);
      EXPECT_EQ(page.windowTitle(), "Zida Setup Wizard - Scenario Setup");
      page.Text1->setText(QString::fromStdString(otherScenario));
      Click(c.resetScenario ? page.Command2[2] : page.Command2[3]);
    });
    auto again = plova::Create<HumanHealthRiskSetup>();
    again->TargetDatabaseForRiskSetup = project.get();
    again->SetOfContaminantNames = setup->SetOfContaminantNames;
    again->SetOfCasNumbers = setup->SetOfCasNumbers;
    again->RiskHasBeenPreviouslySetup = true;
    again->ChemicalDatabaseName = again->ScenarioDatabaseName = "/given/";
    responder.clear();
    again->ShowRiskWizard();
    EXPECT_TRUE(again->RiskIsNowSetup) << c.resetToxicological;
    EXPECT_FALSE(again->SetupCanceled);
    EXPECT_EQ(again->ResetToxicologicalParameters, c.resetToxicological);
    EXPECT_FALSE(again->ResetScenarioParameters);
    EXPECT_EQ(again->ScenarioDatabaseName, "/given/");
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    if (!c.resetToxicological) {
      EXPECT_EQ(again->OfficiallyMatched.size(), 1u);
      EXPECT_EQ(kova::test::DumpDatabase(*project), firstSetUp);
      continue;
    }
    EXPECT_EQ(again->ChemicalDatabaseName, otherTox);
    EXPECT_EQ(
        Rows(*project, "SELECT [TableIndexer], [Names] FROM [Chemical Parameters] ORDER BY [TableIndexer]"),
        (Texts{"1|Benzene", "2|Lead"}));
    EXPECT_EQ(Rows(*project, "SELECT [Oral RfD Water] FROM [Chemical Parameters] ORDER BY [TableIndexer]"),
              (Texts{"0.004", "4.01"}));
    auto now = kova::test::DumpDatabase(*project);
    EXPECT_EQ(now.at("Residential Soil"), firstSetUp.at("Residential Soil"));
    EXPECT_EQ(now.at("Food Ingestion"), firstSetUp.at("Food Ingestion"));
  }
}

TEST_F(HumanHealthRiskSetupTest, ProcessingWithNeitherPartResetFinishesWithoutWriting) {
  frmHHRiskSetupWizard processing;
  processing.setKOVAFile(*project);
  processing.LaunchSetupWizard();
  EXPECT_TRUE(processing.RiskSetupComplete());
  EXPECT_EQ(processing.Label2->text(), "Zida Setup (Finished)");
  EXPECT_TRUE(kova::test::DumpDatabase(*project).empty());
}

TEST_F(HumanHealthRiskSetupTest, ProcessingThatCannotReadTheProfilesTerminates) {
  frmHHRiskSetupWizard processing;
  processing.setKOVAFile(*project);
  processing.setResetToxicologicalData(true);
  processing.setResetScenarioData(true);
  processing.setChemicalDatabaseName(tox + ".missing");
  processing.setScenarioDatabaseName(scenario);
  processing.setCompleteListOfCasNumbers(1, "71432");
  processing.setCompleteListOfContaminantNames(1, "Benzene");
  processing.LaunchSetupWizard();
  EXPECT_FALSE(processing.RiskSetupComplete());
  EXPECT_EQ(processing.Label2->text(), "Zida Setup (Terminated)");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("The toxicological profiles database " + tox +
                                               ".missing cannot be used: it could not be opened "
                                               "as a database (Could not find file '" +
                                               tox +
                                               ".missing'.). Choose the file again, or one of "
                                               "the files KOVA ships: " +
                                               hhsetuptest::ShippedFiles(true) +
                                               " Nothing was copied into the "
                                               "project.")});
  EXPECT_TRUE(kova::test::DumpDatabase(*project).empty());
}

// Outside files that do not hold what the set-up needs: each run ends with a message, the
// processing terminates, and the project keeps exactly what it held.
TEST_F(HumanHealthRiskSetupTest, HostileParameterFilesEndWithAMessageAndLeaveTheProjectAsItWas) {
  hhsetuptest::MakeTable(*project, "Chemical Parameters", {{"Names", dao::dbText}}, {{"kept"}});
  const auto before = kova::test::DumpDatabase(*project);
  auto quoted = hhsetuptest::StandardProfiles();
  quoted[0].name = "Benzene'; DROP TABLE [Chemical Parameters]; --";
  hhsetuptest::ToxOptions quotedOptions;
  quotedOptions.profiles = quoted;
  const std::string textKeys = kova::test::MakeScratchFolder("hostile-text-keys") + "/tox.mdb";
  {
    auto db = dao::DBEngine().Workspaces(0).CreateDatabase(textKeys);
    hhsetuptest::MakeTable(*db, "ToxicologicalProfiles",
                           {{"Names", dao::dbText}, {"CAS", dao::dbText}, {"TableIndexer", dao::dbText}},
                           {{"Benzene", "71432", "a"}});
    db->Close();
  }
  struct Case {
    const char *what;
    std::string tox, scenario;
    std::string messageStart;
  };
  const std::string noProfiles =
      hhsetuptest::WriteScenarioFile("hostile-no-profiles", {.only = {"Food Ingestion"}});
  const Case cases[] = {
      {"no profiles table", noProfiles, scenario,
       "The toxicological profiles database " + noProfiles +
           " cannot be used: it lacks the tables \"Version\" and \"ToxicologicalProfiles\"."},
      {"profiles keyed by text", textKeys, scenario,
       "The toxicological profiles database " + textKeys + " cannot be used: it has no table \"Version\"."},
      {"scenario file not a database", hhsetuptest::WriteToxFile("hostile-tox"), tox + ".none",
       "The scenario parameters database " + tox +
           ".none cannot be used: it could not be opened as a database"},
  };
  for (const Case &c : cases) {
    responder.clear();
    frmHHRiskSetupWizard processing;
    processing.setKOVAFile(*project);
    processing.setResetToxicologicalData(true);
    processing.setResetScenarioData(true);
    processing.setChemicalDatabaseName(c.tox);
    processing.setScenarioDatabaseName(c.scenario);
    processing.setCompleteListOfCasNumbers(1, "71432");
    processing.setCompleteListOfContaminantNames(1, "Benzene");
    processing.LaunchSetupWizard([](const HHSetupMatching::MatchRequest &request) {
      HHSetupMatching::MatchAnswer answer;
      answer.completed = true;
      answer.registered = {false, true};
      answer.chosenRows = {0, std::max(1L, request.recommendations.at(1))};
      return answer;
    });
    EXPECT_FALSE(processing.RiskSetupComplete()) << c.what;
    EXPECT_EQ(processing.Label2->text(), "Zida Setup (Terminated)") << c.what;
    ASSERT_EQ(responder.promptTexts().size(), 1) << c.what;
    EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(c.messageStart)))
        << responder.promptTexts()[0].toStdString();
    EXPECT_EQ(kova::test::DumpDatabase(*project), before) << c.what;
  }
  // A name with quotes is only a value: it is matched and copied as it stands.
  frmHHRiskSetupWizard processing;
  processing.setKOVAFile(*project);
  processing.setResetToxicologicalData(true);
  processing.setChemicalDatabaseName(hhsetuptest::WriteToxFile("hostile-quoted", quotedOptions));
  processing.setCompleteListOfCasNumbers(1, "");
  processing.setCompleteListOfContaminantNames(1, quoted[0].name.value());
  processing.LaunchSetupWizard([](const HHSetupMatching::MatchRequest &request) {
    HHSetupMatching::MatchAnswer answer;
    answer.completed = true;
    answer.registered = {false, request.recommendations.at(1) == 1};
    answer.chosenRows = {0, 1};
    return answer;
  });
  ASSERT_TRUE(processing.RiskSetupComplete());
  EXPECT_EQ(Rows(*project, "SELECT [Names] FROM [Chemical Parameters]"), (Texts{quoted[0].name.value()}));
}

} // namespace
