#include "main/ui/data/ImportWindows.h"

#include "main/data/SampleText.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QComboBox>
#include <QLabel>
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

// Both role windows say under the Date row how dates are read, and the examples they give are
// what the import reads: a slash date month first, so 03/07/2024 is the 7 March of 2024-03-07.
TEST(ColumnRoleLists, BothRoleWindowsSayHowTheDateColumnIsRead) {
  frmColumnDefinitionsForm2 appended;
  frmColumnDefinitionsForm created;
  for (QWidget *window : {static_cast<QWidget *>(&appended), static_cast<QWidget *>(&created)}) {
    SCOPED_TRACE(window->objectName().toStdString());
    const auto *note = window->findChild<QLabel *>("lblDateForms");
    ASSERT_TRUE(note);
    const std::string text = note->text().toStdString();
    EXPECT_NE(text.find("(2024-03-07)"), std::string::npos) << text;
    EXPECT_NE(text.find("month/day/year (03/07/2024 is 7 March 2024, not 3 July)"), std::string::npos)
        << text;
  }
  using modDatabaseOperations::DateTextOfDayNumber;
  using modDatabaseOperations::ParseDateText;
  ASSERT_TRUE(ParseDateText("03/07/2024") && ParseDateText("2024-03-07") &&
              ParseDateText("03/07/2024 2:30 PM"));
  EXPECT_EQ(DateTextOfDayNumber(*ParseDateText("03/07/2024")), "2024-03-07");
  EXPECT_EQ(*ParseDateText("03/07/2024"), *ParseDateText("2024-03-07"));
  EXPECT_DOUBLE_EQ(*ParseDateText("03/07/2024 2:30 PM") - *ParseDateText("2024-03-07 14:30"), 0.0);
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
