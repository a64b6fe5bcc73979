/*
 * Tests the dialog that adds a polygon level, either empty or copied from a base level. The
 * fixture fills a collection with three levels, and Run shows the dialog on it, lets a callback
 * type and click inside the modal loop, and returns the OK state and the name. The tests then look
 * at the collection itself, since accepted levels are added to it directly.
 */
#include "main/ui/frmNewPolygonLevel.h"

#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "main/core/clsPolygonLevel.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

const QString kIllegal =
    "Name contains illegal characters such a period, exclamation point, accent grave(`), "
    "equality signs (<,>,=), brackets, quotation, or leading spaces.";
const QString kExists = "Polygon layer name already exists. Please choose another.";

std::shared_ptr<clsPolygonLevel> Level(const std::string &name, long locks, int shapes) {
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName(name);
  level->setNumberOfLocks(locks);
  level->setZValue(7.5);
  for (int i = 1; i <= shapes; ++i) {
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setName("s" + std::to_string(i));
    shape->setMetaData(1, "note " + std::to_string(i));
    level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  }
  return level;
}

QStringList Entries(const forms::FormsComboBox &combo) {
  QStringList entries;
  for (int i = 0; i < combo.ListCount(); ++i)
    entries << combo.List(i);
  return entries;
}

class NewPolygonLevelTest : public ::testing::Test {
protected:
  // Survey is the one locked level, which makes it the special case in the base list and the
  // source for the unlocked copy.
  NewPolygonLevelTest() {
    levels.AddExistingPolygonLevel(Level("Ponds", 0, 2));
    levels.AddExistingPolygonLevel(Level("Survey", 1, 3));
    levels.AddExistingPolygonLevel(Level("Roads", 0, 0));
  }
  // Shows the dialog, lets `act` work in it, and gives the outcome.
  bool Run(const std::string &base, const std::function<void(frmNewPolygonLevel &)> &act, std::string &name) {
    frmNewPolygonLevel dialog;
    QTimer::singleShot(0, &dialog, [&] { act(dialog); });
    // Starts as true, and the name as "stale", so a cancelled run passes only if ShowTheForm
    // really writes false and an empty name.
    bool ok = true;
    name = "stale";
    dialog.ShowTheForm(levels, name, base, ok);
    dialog.Unload();
    return ok;
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  colPolygonLevels levels;
};

TEST_F(NewPolygonLevelTest, BaseListOffersUnlockedLevelsAndALockedBaseLast) {
  frmNewPolygonLevel dialog;
  dialog.PopulatePolygonLevelsComboBox(levels, "");
  EXPECT_EQ(Entries(*dialog.cmbPolygonLevels), (QStringList{"(None)", "Ponds", "Roads"}));
  EXPECT_EQ(dialog.cmbPolygonLevels->ListIndex(), 0);
  dialog.PopulatePolygonLevelsComboBox(levels, "Roads");
  EXPECT_EQ(dialog.cmbPolygonLevels->Text(), "Roads");
  dialog.PopulatePolygonLevelsComboBox(levels, "Survey");
  // The locked level is appended only when it is the requested base, giving it index 3 after
  // "(None)", Ponds and Roads. Each call also rebuilds the list, or entries from the earlier calls
  // would show up here.
  EXPECT_EQ(Entries(*dialog.cmbPolygonLevels), (QStringList{"(None)", "Ponds", "Roads", "Survey"}));
  EXPECT_EQ(dialog.cmbPolygonLevels->ListIndex(), 3);
  dialog.PopulatePolygonLevelsComboBox(colPolygonLevels{}, "");
  EXPECT_EQ(Entries(*dialog.cmbPolygonLevels), QStringList{"(None)"});
  dialog.Unload();
}

TEST_F(NewPolygonLevelTest, RefusedNamesKeepTheDialogOpenWithTheirMessage) {
  // The 65-letter name is one over the longest accepted length of 64 and gets the
  // illegal-character message. "pONDS" clashes with "Ponds" because the duplicate check ignores
  // case.
  struct Case {
    QString typed;
    QString message;
  } cases[] = {
      {"", "You must enter a valid name."},
      {QString(65, 'a'), kIllegal},
      {" lead", kIllegal},
      {"a.b", kIllegal},
      {"x<y", kIllegal},
      {"a=b", kIllegal},
      {"[b]", kIllegal},
      {"pONDS", kExists},
  };
  std::string name;
  const bool ok = Run(
      "",
      [&](frmNewPolygonLevel &dialog) {
        for (const Case &c : cases) {
          // Without this, prompts from earlier cases would pile up and the one-message comparison
          // would fail from the second case on.
          responder.clear();
          dialog.txtNewPolygonLevelName->setText(c.typed);
          dialog.cmdOK_Click();
          EXPECT_TRUE(dialog.isVisible()) << c.typed.toStdString();
          EXPECT_EQ(responder.promptTexts(), QStringList{c.message}) << c.typed.toStdString();
        }
        dialog.cmdCancel_Click();
      },
      name);
  EXPECT_FALSE(ok);
  EXPECT_EQ(name, "");
  // Still the three fixture levels: no refused name left a level behind.
  EXPECT_EQ(levels.Count(), 3);
}

TEST_F(NewPolygonLevelTest, AcceptedNamesAddAnEmptyLevelOrAnUnlockedCopy) {
  std::string name;
  const std::string longest(64, 'n');
  EXPECT_TRUE(Run(
      "",
      [&](frmNewPolygonLevel &d) {
        d.txtNewPolygonLevelName->setText(QString::fromStdString(longest));
        d.cmdOK_Click();
      },
      name));
  EXPECT_EQ(name, longest);
  ASSERT_TRUE(levels.Contains(longest));
  EXPECT_EQ(levels.Item(longest)->CollectionOfPolygonsAtThisLevel()->Count(), 0);
  // With no base chosen, the new level has neither shapes nor the 7.5 of the others.
  EXPECT_EQ(levels.Item(longest)->ZValue(), 0);

  EXPECT_TRUE(Run(
      "Survey",
      [](frmNewPolygonLevel &d) {
        d.txtNewPolygonLevelName->setText("Survey 2 ");
        d.cmdOK_Click();
      },
      name));
  EXPECT_EQ(name, "Survey 2 "); // a trailing blank stays part of the name
  const auto copy = levels.Item("Survey 2 ");
  const auto original = levels.Item("Survey");
  EXPECT_EQ(copy->Name(), "Survey 2 ");
  EXPECT_FALSE(copy->Locked());
  EXPECT_TRUE(original->Locked());
  EXPECT_EQ(copy->ZValue(), 7.5);
  ASSERT_EQ(copy->CollectionOfPolygonsAtThisLevel()->Count(), 3);
  const auto copiedShape = copy->CollectionOfPolygonsAtThisLevel()->Item("s2");
  // Compares pointers: the copy must hold a different shape object, though its name and note
  // match.
  EXPECT_NE(copiedShape, original->CollectionOfPolygonsAtThisLevel()->Item("s2"));
  EXPECT_EQ(copiedShape->MetaData(1), "note 2");
  copiedShape->setExclude(true); // the copy's shapes are its own
  EXPECT_FALSE(original->CollectionOfPolygonsAtThisLevel()->Item("s2")->Exclude());
}

TEST_F(NewPolygonLevelTest, TheCloseBoxReturnsNoNameAndFalse) {
  std::string name;
  EXPECT_FALSE(Run(
      "",
      [](frmNewPolygonLevel &d) {
        // The name would be acceptable, so it is the close box alone that keeps the level from
        // being added.
        d.txtNewPolygonLevelName->setText("Wells");
        d.close();
      },
      name));
  EXPECT_EQ(name, "");
  EXPECT_FALSE(levels.Contains("Wells"));
}

} // namespace
