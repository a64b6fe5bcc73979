#include "main/ui/data/ImportWindows.h"

#include "tests/main/data/DataTestSupport.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

TEST(frmColumnDefinitionsForm2, DefaultsFallBackAndNoneBecomesMinusOne) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmColumnDefinitionsForm2 w;
  // Five columns: Values (entry 5) is past the end and shows the first column; CAS
  // (entry 3) is the fourth column; Detect, Media and Date fall back to the first column.
  w.Prepare(5, {"", "E", "N", "Z", "CAS", "Name"});
  EXPECT_EQ(w.Roles.Combo1[5]->currentText(), "E");
  EXPECT_EQ(w.Roles.Combo1[1]->currentText(), "CAS");
  EXPECT_EQ(w.Roles.Combo1[7]->currentText(), "E");
  EXPECT_EQ(w.Roles.Combo1[0]->count(), 5); // no "(None)" for the name
  EXPECT_EQ(w.Roles.Combo1[4]->count(), 6);
  w.Roles.Combo1[1]->setCurrentIndex(5); // CAS: (None)
  w.Roles.Combo1[7]->setCurrentIndex(5); // Media: (None), with the warning
  responder.queueMessage(forms::vbCancel);
  EXPECT_FALSE(w.OkClicked()); // Cancel keeps the window open like Yes
  responder.queueMessage(forms::vbNo);
  EXPECT_TRUE(w.OkClicked());
  std::vector<long> roles;
  bool ok = false;
  w.Finish(roles, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(roles, (std::vector<long>{5, -1, 1, 2, 3, 1, 1, -1, 1}));
}

TEST(frmChoicesForDetectFieldDiscrepencies, ClosingWithoutOKStops) {
  frmChoicesForDetectFieldDiscrepencies w;
  w.optChoice[2]->setChecked(true);
  EXPECT_EQ(w.Choice(), 1); // not left through OK
}

TEST(frmImportDataForm, OkChecksTheFileAndItsNames) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmImportDataForm w;
  w.txtFileName->setText(QString::fromStdString(datatest::WriteFile("dup.csv", "E,N,E\n1,2,3\n")));
  EXPECT_FALSE(w.OkClicked());
  EXPECT_EQ(responder.promptTexts().back().toStdString(),
            "Field names must be unique.  Columns 3 and 1 both have the name E");
  w.txtFileName->setText(
      QString::fromStdString(datatest::WriteFile("good.csv", "E,N,Name,Value\n1,2,Lead,3\n")));
  EXPECT_TRUE(w.OkClicked());
}

// A database that cannot be opened is not taken for one without tables: the analyst is told
// why it could not be read.
TEST(PickTableFromDatabase, AnUnreadableDatabaseSaysWhy) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const std::string path = datatest::WriteFile("not-a-database.mdb", "this is no database\n");
  std::string table;
  EXPECT_FALSE(PickTableFromDatabase(path, table));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  const std::string text = responder.promptTexts().back().toStdString();
  EXPECT_EQ(text.rfind("The database " + path + " could not be read (", 0), 0u) << text;
  EXPECT_EQ(text.find("There are no tables"), std::string::npos) << text;
}

} // namespace
