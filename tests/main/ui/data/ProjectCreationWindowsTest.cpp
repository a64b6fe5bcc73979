#include "main/ui/data/ProjectCreationWindows.h"

#include "main/core/modGlobalVariables.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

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
  EXPECT_EQ(modGlobalVariables::gsKOVAFileName, forms::AppPaths::programFolderU8() + "/newproject.kvd");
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

} // namespace
