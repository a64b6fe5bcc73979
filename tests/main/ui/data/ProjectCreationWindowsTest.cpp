#include "main/ui/data/ProjectCreationWindows.h"

#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/modGlobalizedRoutines.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/project/ProjectTestSupport.h"

#include "platform/dao/Testing.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/ui/data/frmDataEditor.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "tests/support/ModalAnswer.h"

#include <filesystem>

namespace {

struct Calls {
  std::vector<std::string> paths;
  std::vector<std::vector<long>> roles;
  Calls() {
    CurrentCreateProjectCall() = [this](std::string &path, ProjectCreationImport &import, bool &) {
      paths.push_back(path);
      roles.push_back(import.PrimaryDataColumns);
    };
  }
  ~Calls() { RestoreCreateProjectCall(); }
};

TEST(frmWorkspaceFileChoiceForm, WithoutDataTheNameGetsItsExtensionAndCreationRuns) {
  Calls calls;
  for (auto [typed, expected] : {std::pair{"site", "site.kvd"}, std::pair{"site.KVD", "site.KVD.kvd"},
                                 std::pair{"other.kvd", "other.kvd"}}) {
    auto *w = new frmWorkspaceFileChoiceForm;
    w->ShowTheForm(false);
    EXPECT_FALSE(w->txtDataFile->isEnabled());
    w->txtKOVAFile->setText(QString::fromStdString(datatest::WriteFile("dir", "") + "_" + typed));
    ASSERT_TRUE(w->NextClicked());
    EXPECT_EQ(calls.paths.back().substr(calls.paths.back().size() - std::string(expected).size()), expected);
  }
}

TEST(frmWorkspaceFileChoiceForm, WithDataTheColumnRolesFollowAndGoToCreation) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  Calls calls;
  auto *w = new frmWorkspaceFileChoiceForm;
  w->ShowTheForm(true);
  w->txtDataFile->setText(QString::fromStdString(
      datatest::WriteFile("seven.csv", "E,N,Z,CAS,Name,Value,Detect\n1,2,3,,Lead,4,1\n")));
  w->txtKOVAFile->setText("newproject");
  ASSERT_TRUE(w->NextClicked());
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), forms::AppPaths::programFolderU8() + "/newproject.kvd");
  frmColumnDefinitionsForm *roles = w->NextWindow;
  ASSERT_NE(roles, nullptr);
  // Seven columns: Media Id defaults to "(None)" (entry 7), Date to the first column.
  EXPECT_EQ(roles->Roles.Combo1[7]->currentText(), "(None)");
  EXPECT_EQ(roles->Roles.Combo1[8]->currentText(), "E");
  roles->Roles.Combo1[8]->setCurrentIndex(7); // Date: (None)
  responder.queueMessage(forms::vbYes);       // stop and choose a media column
  EXPECT_FALSE(roles->NextClicked());
  EXPECT_TRUE(calls.paths.empty());
  responder.queueMessage(forms::vbNo);
  EXPECT_TRUE(roles->NextClicked());
  ASSERT_EQ(calls.roles.size(), 1u);
  EXPECT_EQ(calls.roles[0], (std::vector<long>{5, 4, 1, 2, 3, 6, 7, -1, -1}));
  EXPECT_TRUE(
      responder.promptTexts()[0].startsWith("Warning:  If you do not select a media identification column"));
}

// A data file the import refuses (a picture, tab-separated text, names it cannot take) is
// said so on the File Selection page, which stays open with both names as typed, so that
// another file can be chosen; that one then goes on to the column roles.
TEST(frmWorkspaceFileChoiceForm, ARefusedDataFileKeepsThePageOpenWithBothNames) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  Calls calls;
  const struct {
    const char *name;
    std::string content, says;
  } cases[] = {
      {"map.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(64, '\0'),
       "is a PNG picture, not comma-delimited text"},
      {"samples.txt", "Easting\tNorthing\tName\tValue\n1\t2\tLead\t5\n", "is text separated by tabs"},
      {"dotted.csv", "E,N.1\n1,2\n", "Field names may not include periods"},
  };
  QPointer<frmWorkspaceFileChoiceForm> w = new frmWorkspaceFileChoiceForm;
  w->ShowTheForm(true);
  const QString project = "newproject.kvd";
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    responder.clear();
    const QString data = QString::fromStdString(datatest::WriteFile(c.name, c.content));
    w->txtDataFile->setText(data);
    w->txtKOVAFile->setText(project);
    EXPECT_FALSE(w->NextClicked());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtDataFile->text(), data);
    EXPECT_EQ(w->txtKOVAFile->text(), project);
    EXPECT_EQ(w->NextWindow, nullptr);
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].contains(QString::fromStdString(c.says)))
        << responder.promptTexts()[0].toStdString();
  }
  w->txtDataFile->setText(
      QString::fromStdString(datatest::WriteFile("good.csv", "E,N,Name,Value\n1,2,Lead,5\n")));
  ASSERT_TRUE(w->NextClicked());
  frmColumnDefinitionsForm *roles = w->NextWindow;
  ASSERT_NE(roles, nullptr);
  EXPECT_GT(roles->Roles.Combo1[0]->count(), 0);
  EXPECT_TRUE(calls.paths.empty());
  roles->QuitConversion();
}

// The choices of the nine role lists, as the analyst left them.
std::vector<int> Choices(const frmColumnDefinitionsForm &roles) {
  std::vector<int> choices;
  for (const QComboBox *box : roles.Roles.Combo1)
    choices.push_back(box->currentIndex());
  return choices;
}

class CreationWithDataTest : public projecttest::ProjectTest {};

// A column matched to the wrong category (here the default order puts the names under
// Values) is found when the file is read: the data editor opens on the first bad cell and says
// where it is in the file. Cancelled, the matching screen comes back with every choice as it
// was, so that one choice is mended rather than the five screens done again. Mended, the
// project is made from the same screen.
TEST_F(CreationWithDataTest, AColumnMatchingMistakeGoesBackToTheMatchingScreenWithTheChoicesKept) {
  const std::string csv =
      datatest::WriteFile("site.csv", "Easting,Northing,Depth,CAS,Value,Name,Detect,Media,Date\n"
                                      "1,2,0,7439-92-1,10,Lead,1,SO,2020-01-01\n"
                                      "3,4,0,7439-92-1,20,Lead,1,SO,2020-01-02\n");
  const std::string project = dir + "/site.kvd";
  auto *files = new frmWorkspaceFileChoiceForm;
  files->ShowTheForm(true);
  files->txtDataFile->setText(QString::fromStdString(csv));
  files->txtKOVAFile->setText(QString::fromStdString(project));
  ASSERT_TRUE(files->NextClicked());
  QPointer<frmColumnDefinitionsForm> roles = files->NextWindow;
  ASSERT_TRUE(roles);
  ASSERT_EQ(roles->Roles.Combo1[5]->currentText(), "Name"); // Values* matched to the names
  roles->Roles.Combo1[1]->setCurrentIndex(9);               // CAS Number: (None), a choice of the analyst's
  const std::vector<int> chosen = Choices(*roles);

  QString note;
  QModelIndex opened;
  kova::test::AnswerNextModal<frmDataEditor>([&](frmDataEditor &editor) {
    note = editor.Label1->text();
    opened = editor.Grid->currentIndex();
    editor.Command2->click();
  });
  roles->cmdNext->click();
  ASSERT_TRUE(roles);
  EXPECT_TRUE(roles->isVisible());
  EXPECT_EQ(Choices(*roles), chosen);
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_FALSE(std::filesystem::exists(project));
  EXPECT_TRUE(note.startsWith("Numerical values are expected for contaminant measurements."))
      << note.toStdString();
  EXPECT_TRUE(note.contains(QString::fromStdString("This is on line 2 of the file " +
                                                   std::filesystem::path(csv).filename().string() +
                                                   ", column 6 (Name).")))
      << note.toStdString();
  EXPECT_EQ(opened.row(), 0);
  EXPECT_EQ(opened.column(), 5);

  roles->Roles.Combo1[0]->setCurrentIndex(5); // Contaminant Name*: Name
  roles->Roles.Combo1[5]->setCurrentIndex(4); // Values*: Value
  roles->cmdNext->click();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join(" | ").toStdString();
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 1);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names.at(1), "Lead");
  EXPECT_TRUE(std::filesystem::exists(project));
  EXPECT_TRUE(!roles || !roles->isVisible());
  modMiscellaneousCode::ResetSession(); // the project closed, as File > Close leaves the program
}

// A new project made through the creation windows from a sample file; gives whether it is open.
bool CreateThroughTheWindows(const std::string &csv, const std::string &project) {
  auto *files = new frmWorkspaceFileChoiceForm;
  files->ShowTheForm(true);
  files->txtDataFile->setText(QString::fromStdString(csv));
  files->txtKOVAFile->setText(QString::fromStdString(project));
  if (!files->NextClicked() || !files->NextWindow)
    return false;
  frmColumnDefinitionsForm *roles = files->NextWindow;
  roles->Roles.Combo1[0]->setCurrentIndex(5); // Contaminant Name*: Name
  roles->Roles.Combo1[5]->setCurrentIndex(4); // Values*: Value
  roles->cmdNext->click();
  return static_cast<bool>(kova::CurrentSession().ProjectDatabase());
}

const char *const kMadeSamples = "Easting,Northing,Depth,CAS,Value,Name,Detect,Media,Date\n"
                                 "1,2,0,7439-92-1,10,Lead,1,SO,2020-01-01\n"
                                 "3,4,0,7439-92-1,20,Lead,1,SO,2020-01-02\n";

// The save that ends a creation failing (its last writes, once and from then on): the failure
// is told once, the new project stays open on the file the creation wrote, which opens, Close
// asks nothing of it while nothing is changed, and a later save goes through.
TEST_F(CreationWithDataTest, AFailedSaveAfterTheCreationIsToldAndKeepsTheNewProject) {
  const std::string csv = datatest::WriteFile("failing.csv", kMadeSamples);
  const std::string project = dir + "/failing.kvd";
  dao::testing::FailNthWrite(1000000000L);
  ASSERT_TRUE(CreateThroughTheWindows(csv, project)) << responder.promptTexts().join(" | ").toStdString();
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  modMiscellaneousCode::ResetSession();
  for (const bool persistent : {false, true})
    for (const long failAt : {writes, writes - 1, writes - 300}) {
      SCOPED_TRACE(std::to_string(failAt) + " of " + std::to_string(writes) +
                   (persistent ? " and after" : ""));
      std::filesystem::remove(project);
      responder.clear();
      if (persistent)
        dao::testing::FailEveryWriteFrom(failAt);
      else
        dao::testing::FailNthWrite(failAt);
      const bool open = CreateThroughTheWindows(csv, project);
      dao::testing::FailNthWrite(0);
      EXPECT_TRUE(open);
      ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join(" | ").toStdString();
      EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error occurred while updating"))
          << responder.promptTexts()[0].toStdString();
      EXPECT_EQ(kova::CurrentSession().Contaminants().count, 1);
      // Nothing was changed since the open; a disk that stays unwritable leaves the project as
      // opened unknown, which asks.
      EXPECT_EQ(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()), persistent)
          << "the save question";
      responder.clear();
      EXPECT_TRUE(modGlobalizedRoutines::SaveTheWorkspace());
      modMiscellaneousCode::ResetSession();
      OpenProject(project);
      EXPECT_TRUE(kova::CurrentSession().ProjectDatabase())
          << responder.promptTexts().join(" | ").toStdString();
      EXPECT_EQ(kova::CurrentSession().Contaminants().count, 1);
      modMiscellaneousCode::ResetSession();
    }
}

// A new project left as its creation made it holds nothing to save (File > Close and Exit do
// not ask), with data or without, and neither does a copy of its file that the analyst opens.
TEST_F(CreationWithDataTest, ANewProjectLeftAsItWasCreatedHoldsNothingToSave) {
  const std::string csv = datatest::WriteFile("made.csv", kMadeSamples);
  for (const bool withData : {true, false}) {
    SCOPED_TRACE(withData ? "with data" : "without data");
    const std::string project = dir + (withData ? "/with data.kvd" : "/without data.kvd");
    responder.clear();
    if (withData) {
      ASSERT_TRUE(CreateThroughTheWindows(csv, project));
    } else {
      auto *files = new frmWorkspaceFileChoiceForm;
      files->ShowTheForm(false);
      files->txtKOVAFile->setText(QString::fromStdString(project));
      ASSERT_TRUE(files->NextClicked());
    }
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase())
        << responder.promptTexts().join(" | ").toStdString();
    EXPECT_EQ(kova::CurrentSession().ProjectKind(), withData ? 1 : 2);
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join(" | ").toStdString();
    EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
    modMiscellaneousCode::ResetSession();
    const std::string copied = dir + "/copied in.kvd";
    std::filesystem::copy_file(project, copied, std::filesystem::copy_options::overwrite_existing);
    OpenProject(copied);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase())
        << responder.promptTexts().join(" | ").toStdString();
    responder.clear();
    frmTheMainForm::DefaultInstance().RunCommand("CloseMenu");
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join(" | ").toStdString();
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  }
}

} // namespace
