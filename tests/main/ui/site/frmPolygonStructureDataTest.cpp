/*
 * Checks how the polygon dialog reads one shape out of a level and writes the edits back. Each
 * test builds its own level of two ponds, fills the dialog by shape name, changes the controls and
 * presses OK (Command1_Click) or Cancel (Command2_Click). Edits stay in the controls until OK
 * accepts the name. An unchanged name updates the shape in place, while a new name puts a renamed
 * copy in its stead.
 */
#include "main/ui/frmPolygonStructureData.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

#include "main/core/colPolygonLevels.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

std::shared_ptr<clsPolygonLevel> Level() {
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName("Ponds");
  for (const char *name : {"Pond A", "Pond B"}) {
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setStyle(1);
    shape->setName(name);
    // Comment 2 is set on both shapes, so the tests can tell whether the right shape was read and
    // whether a renamed copy keeps its comments.
    shape->setMetaData(2, std::string("note on ") + name);
    level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  }
  return level;
}

TEST(frmPolygonStructureData, TheDialogShowsTheShape) {
  auto level = Level();
  level->CollectionOfPolygonsAtThisLevel()->Item("Pond A")->setExclude(true);
  frmPolygonStructureData dialog;
  // The lookup ignores letter case, and the name box shows the stored spelling, not the one passed
  // in.
  dialog.FillTheForm(*level, "pond a");
  EXPECT_EQ(dialog.txtName->text(), "Pond A");
  EXPECT_FALSE(dialog.chkIncludePolygon->isChecked());
  EXPECT_TRUE(dialog.chkIncludePolygon->isEnabled());
  // Grid rows count from 0 and comments from 1: row 9 is labelled 10, and comment 2 stands in row
  // 1.
  EXPECT_EQ(dialog.grdMetaData->item(9, 0)->text(), "10");
  EXPECT_EQ(dialog.grdMetaData->item(1, 1)->text(), "note on Pond A");
  // One lock on the level is enough to disable the include box; the first dialog was filled while
  // there was none.
  level->setNumberOfLocks(1);
  frmPolygonStructureData locked;
  locked.FillTheForm(*level, "Pond A");
  EXPECT_FALSE(locked.chkIncludePolygon->isEnabled());
}

TEST(frmPolygonStructureData, OKWritesTheFlagAndCommentsIntoTheSameShape) {
  auto level = Level();
  const auto shape = level->CollectionOfPolygonsAtThisLevel()->Item("Pond A");
  frmPolygonStructureData dialog;
  dialog.FillTheForm(*level, "Pond A");
  dialog.chkIncludePolygon->setChecked(false);
  dialog.grdMetaData->item(9, 1)->setText("last line");
  dialog.Command1_Click();
  EXPECT_TRUE(dialog.Ok());
  // Pointer equality shows that the shape was changed in place, so whoever else holds it sees the
  // new values.
  EXPECT_EQ(dialog.Polygon(), shape);
  EXPECT_TRUE(shape->Exclude());
  EXPECT_EQ(shape->MetaData(10), "last line");
}

TEST(frmPolygonStructureData, ANewNameReplacesTheShapeByARenamedCopy) {
  auto level = Level();
  // Held so that the old object stays alive and its address can be compared with the copy's.
  const auto old = level->CollectionOfPolygonsAtThisLevel()->Item("Pond A");
  frmPolygonStructureData dialog;
  dialog.FillTheForm(*level, "Pond A");
  dialog.txtName->setText("Lagoon");
  dialog.grdMetaData->item(0, 1)->setText("first");
  dialog.Command1_Click();
  const auto renamed = level->CollectionOfPolygonsAtThisLevel()->Item("Lagoon");
  ASSERT_NE(renamed, nullptr);
  EXPECT_NE(renamed, old);
  EXPECT_EQ(renamed->MetaData(1), "first");
  // Comment 2 was not touched in the grid, so it shows that the copy takes over the rest of the
  // comments.
  EXPECT_EQ(renamed->MetaData(2), "note on Pond A");
  EXPECT_EQ(level->CollectionOfPolygonsAtThisLevel()->Item("Pond A"), nullptr);
  EXPECT_EQ(level->CollectionOfPolygonsAtThisLevel()->Count(), 2);
}

TEST(frmPolygonStructureData, ATakenNameIsRefusedAndTheDialogKeepsTheEdits) {
  auto level = Level();
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmPolygonStructureData dialog;
  dialog.FillTheForm(*level, "Pond A");
  dialog.txtName->setText("POND B");
  dialog.chkIncludePolygon->setChecked(false);
  dialog.Command1_Click();
  EXPECT_EQ(responder.promptTexts().value(0), "The polygon name already exists.");
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(dialog.txtName->text(), "POND B");
  EXPECT_FALSE(level->CollectionOfPolygonsAtThisLevel()->Item("Pond A")->Exclude()) << "nothing written";
  // The same dialog goes on after the refusal. Its own name in other letters counts as no clash,
  // though "POND B" did clash with "Pond B".
  dialog.txtName->setText("pond a");
  dialog.Command1_Click();
  EXPECT_TRUE(dialog.Ok()) << "a change of letter case of its own name is accepted";
  EXPECT_EQ(dialog.Polygon()->Name(), "pond a");
}

TEST(frmPolygonStructureData, CancelChangesNothing) {
  auto level = Level();
  frmPolygonStructureData dialog;
  dialog.FillTheForm(*level, "Pond A");
  dialog.txtName->setText("Other");
  dialog.Command2_Click();
  EXPECT_FALSE(dialog.Ok());
  EXPECT_NE(level->CollectionOfPolygonsAtThisLevel()->Item("Pond A"), nullptr);
}

} // namespace
