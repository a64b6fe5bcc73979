// The window "Edit Layer Design": filling, sorting, checking, adding and deleting rows, the
// depth line and the scroll bar, and what OK and Cancel hand back to the design.
#include "main/ui/site/frmEditLayerDesign.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/site/LayerDesignFixtures.h"

namespace {

using namespace layerfixtures;

// Short name for the fixture builder; each pair is one layer's from and to value, in the order
// given, sorted or not.
std::shared_ptr<clsLayerDesign> Design(const Bounds &bounds) {
  return DesignOf(bounds);
}

// The messages are compared as whole strings, so the "\r" line breaks and the exact wording count.
const QString kCellMessage = "All cells in the 1st and 2nd columns must contain numeric values. \r"
                             "Please change all of the red highlighted cells.";
const QString kOkDesignMessage = "The From Value must be Less then To Value for all layers.\r"
                                 "The values between all the layers must also be contiguous.\r"
                                 "You must adjust the now sorted layering scheme before you can continue.";
// Shown by Sort, whereas kOkDesignMessage above is shown by OK. The same faulty bounds thus give a
// different text depending on the button.
const QString kSortDesignMessage =
    "The From Value must be Less Than or Equal To the To Value for all layers.\r"
    "Also, the values for all the layers must be contiguous and not overlapping.\r"
    "You must adjust the now sorted layering scheme before it can become the new Layering Design.";

Bounds GridOf(const frmEditLayerDesign &editor) {
  Bounds bounds;
  for (long r = 0; r < editor.RowCount(); ++r)
    bounds.emplace_back(editor.txtbxLowerBound(r)->text().toDouble(),
                        editor.txtbxUpperBound(r)->text().toDouble());
  return bounds;
}

// A key pressed in a cell.
void Key(QWidget *cell, int key) {
  // Sent straight to the given widget, whichever one has the focus. This lets a test start a move
  // from any cell.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(cell, &press);
}

// Replaces the text of both cells of a row without moving the focus or pressing a button. Any text
// is accepted, so bad input can be entered as well.
void Type(frmEditLayerDesign &editor, long row, const QString &from, const QString &to) {
  editor.txtbxLowerBound(row)->setText(from);
  editor.txtbxUpperBound(row)->setText(to);
}

// Runs the editor as its caller would: Run shows it on a design, a test's steps act on it from
// inside its event loop, and the return value, leftOpen, the design and the recorded prompts tell
// how it ended. The one known polygon level is "Ponds", so each polygon list holds two entries,
// "None" and "Ponds".
class EditLayerDesignTest : public ::testing::Test {
protected:
  EditLayerDesignTest() {
    auto ponds = std::make_shared<clsPolygonLevel>();
    ponds->setName("Ponds");
    levels.AddExistingPolygonLevel(ponds);
  }
  // Opens the editor on the design and lets `act` work in it; a window that `act` leaves open
  // is cancelled, and `leftOpen` tells so.
  bool Run(clsLayerDesign &design, const std::function<void(frmEditLayerDesign &)> &act, bool lock = false) {
    frmEditLayerDesign editor;
    leftOpen = false;
    // Queued ahead of ShowTheForm, which does not return before the window is closed. The lambda
    // refers to locals of Run, and these live until that call is over.
    QTimer::singleShot(0, &editor, [&] {
      act(editor);
      // Still visible means that OK was refused or not pressed. Cancelling lets ShowTheForm
      // return, where the test would otherwise hang.
      if (editor.isVisible()) {
        leftOpen = true;
        editor.cmbCancel_Click();
      }
    });
    // Starts as true, so a false result must have been written by the window and is not just the
    // initial value.
    bool ok = true;
    editor.ShowTheForm(design, levels, lock, ok);
    editor.Unload();
    return ok;
  }
  forms::ScriptedResponder responder;
  // Declared after responder and therefore destroyed before it, so the installed responder is
  // withdrawn while it still exists.
  forms::ScopedResponder scoped{responder};
  colPolygonLevels levels;
  bool leftOpen = false;
};

TEST_F(EditLayerDesignTest, SortShowsTheLayersInDepthOrderWithAHalvedDepthLine) {
  // The deeper layer comes first, so the grid can show {0, 10} on top only if Sort really
  // reordered the rows.
  auto design = Design({{10, 20}, {0, 10}});
  Run(*design, [](frmEditLayerDesign &editor) {
    editor.cmbUpdate_Click();
    EXPECT_EQ(GridOf(editor), (Bounds{{0, 10}, {10, 20}}));
    for (long r = 0; r < 2; ++r) {
      EXPECT_FALSE(frmEditLayerDesign::IsMarked(*editor.txtbxLowerBound(r)));
      EXPECT_FALSE(frmEditLayerDesign::IsMarked(*editor.txtbxUpperBound(r)));
    }
    // Geometry is compared in twips, the unit in which the window lays out its controls.
    const QRectF frame = frmEditLayerDesign::GeometryTw(*editor.frameMyGrid);
    const auto &line = editor.lineDepth();
    // One entry more than there are layers: the segments of layers 1 and 2 are at indexes 1 and 2,
    // and entry 0 is not looked at.
    ASSERT_EQ(line.size(), 3u);
    EXPECT_DOUBLE_EQ(line[1].Y1, frame.top());
    // A segment takes its layer's share of the whole depth: 10 of 20 gives half of the frame's
    // height. The second segment ends at the bottom of the frame, so the two fill it.
    EXPECT_DOUBLE_EQ(line[1].Y2 - line[1].Y1, frame.height() / 2);
    EXPECT_DOUBLE_EQ(line[2].Y2, frame.top() + frame.height());
    EXPECT_EQ(line[1].Color, 0x0000FF);
    EXPECT_EQ(line[2].Color, 0xFF0000);
  });
  EXPECT_TRUE(responder.records().empty());
  EXPECT_EQ(BoundsOf(*design), (Bounds{{10, 20}, {0, 10}})) << "Sort alone changes no design";
}

TEST_F(EditLayerDesignTest, OkHandsTheSortedLayersToTheDesignWithItsOwnPlacementOption) {
  auto design = Design({{10, 20}, {0, 10}});
  // Set on the design beforehand, so the loop at the end can tell whether the layers handed back
  // by OK carry this option.
  design->setVerticalInterpolationOptionForAllLayers(0);
  // Holds the object itself, so the later comparison is one of identity and a copy with equal
  // values would fail.
  auto boundary = design->Layers()->SiteBoundary();
  const bool ok = Run(*design, [](frmEditLayerDesign &editor) { editor.cmbSubmit_Click(); });
  EXPECT_TRUE(ok);
  EXPECT_FALSE(leftOpen);
  EXPECT_EQ(BoundsOf(*design), (Bounds{{0, 10}, {10, 20}}));
  // After sorting, keys and Z order follow depth: layer "1" is now {0, 10}, which had been the
  // second layer.
  EXPECT_EQ(design->Layers()->Item("1")->ZOrder(), 1);
  EXPECT_EQ(design->Layers()->Item("2")->ZOrder(), 2);
  EXPECT_EQ(design->Layers()->SiteBoundary(), boundary) << "the same boundary object";
  EXPECT_EQ(design->Name(), "Clay");
  for (const auto &layer : *design->Layers())
    EXPECT_EQ(layer->LayerInterpolationOption(), 0) << "the design's option, not a new layer's";
}

TEST_F(EditLayerDesignTest, AGapOrOverlapKeepsTheWindowOpenWithMarksAndTheDesignUnchanged) {
  // The first pair leaves a gap, as 10 is followed by 12; the second overlaps, as 10 is followed
  // by 5.
  for (const Bounds &typed : {Bounds{{0, 10}, {12, 20}}, Bounds{{0, 10}, {5, 20}}}) {
    responder.clear();
    auto design = Design({{0, 1}, {1, 2}});
    const bool ok = Run(*design, [&typed](frmEditLayerDesign &editor) {
      Type(editor, 0, QString::number(typed[0].first), QString::number(typed[0].second));
      Type(editor, 1, QString::number(typed[1].first), QString::number(typed[1].second));
      editor.cmbSubmit_Click();
      // The marks go to the two cells that meet at the fault: the upper bound of row 0 and the
      // lower bound of row 1. The outer cells, 0 and 20, stay unmarked.
      EXPECT_TRUE(frmEditLayerDesign::IsMarked(*editor.txtbxLowerBound(1)));
      EXPECT_TRUE(frmEditLayerDesign::IsMarked(*editor.txtbxUpperBound(0)));
      EXPECT_FALSE(frmEditLayerDesign::IsMarked(*editor.txtbxLowerBound(0)));
      EXPECT_FALSE(frmEditLayerDesign::IsMarked(*editor.txtbxUpperBound(1)));
    });
    EXPECT_TRUE(leftOpen);
    // The false comes from the cancel in Run, which was needed because the refused OK left the
    // window open.
    EXPECT_FALSE(ok);
    EXPECT_EQ(responder.promptTexts(), QStringList{kOkDesignMessage});
    EXPECT_EQ(BoundsOf(*design), (Bounds{{0, 1}, {1, 2}}));
  }
}

TEST_F(EditLayerDesignTest, SortOfAnInvertedLayerMarksBothCellsWithTheSortMessage) {
  auto design = Design({{0, 1}});
  Run(*design, [](frmEditLayerDesign &editor) {
    // From 10 to 0 is inverted within a single row, so both of its cells are at fault and no
    // neighbour is involved.
    Type(editor, 0, "10", "0");
    editor.cmbUpdate_Click();
    EXPECT_TRUE(frmEditLayerDesign::IsMarked(*editor.txtbxLowerBound(0)));
    EXPECT_TRUE(frmEditLayerDesign::IsMarked(*editor.txtbxUpperBound(0)));
    // A marked box is cleared when it takes the focus.
    editor.txtbxLowerBound(0)->setFocus();
    // Qt delivers a focus event from setFocus just when the window is active, which a test run
    // cannot count on. The event is therefore sent by hand as well.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(editor.txtbxLowerBound(0), &focus);
    EXPECT_FALSE(frmEditLayerDesign::IsMarked(*editor.txtbxLowerBound(0)));
  });
  EXPECT_EQ(responder.promptTexts(), QStringList{kSortDesignMessage});
}

TEST_F(EditLayerDesignTest, CellsThatAreNoNumbersAreMarkedAndNothingIsAccepted) {
  struct Case {
    QString from, to;
    bool fromMarked, toMarked;
  };
  // Each row gives the two typed texts and the marks expected. An empty cell counts as not
  // numeric, and " 1e1 " passes, so surrounding blanks and an exponent are accepted. A good cell
  // stays unmarked beside a bad one.
  for (const Case &c : std::vector<Case>{{"0", "", false, true},
                                         {"x", "5", true, false},
                                         {"", "", true, true},
                                         {" 1e1 ", "abc", false, true}}) {
    responder.clear();
    auto design = Design({{0, 1}});
    const bool ok = Run(*design, [&c](frmEditLayerDesign &editor) {
      Type(editor, 0, c.from, c.to);
      editor.cmbSubmit_Click();
      EXPECT_EQ(frmEditLayerDesign::IsMarked(*editor.txtbxLowerBound(0)), c.fromMarked);
      EXPECT_EQ(frmEditLayerDesign::IsMarked(*editor.txtbxUpperBound(0)), c.toMarked);
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(leftOpen);
    // Exactly one prompt: the numeric check ends the attempt, so no message about the order of
    // layers follows.
    EXPECT_EQ(responder.promptTexts(), QStringList{kCellMessage});
    EXPECT_EQ(BoundsOf(*design), (Bounds{{0, 1}}));
  }
}

TEST_F(EditLayerDesignTest, CancelAfterEditsKeepsTheDesign) {
  auto design = Design({{0, 5}, {5, 10}});
  // Keeps the collection object itself. The comparison after Cancel shows that the design still
  // holds the same object and not an equal one.
  const auto layers = design->Layers();
  const bool ok = Run(*design, [](frmEditLayerDesign &editor) {
    Type(editor, 0, "0", "7");
    // Adds a row on top of the edited cell, so that Cancel has to drop a structural change as well
    // as a typed value.
    editor.cmbAdd_Click();
    editor.cmbCancel_Click();
  });
  EXPECT_FALSE(ok);
  EXPECT_FALSE(leftOpen);
  EXPECT_EQ(design->Layers(), layers);
  EXPECT_EQ(BoundsOf(*design), (Bounds{{0, 5}, {5, 10}}));
}

TEST_F(EditLayerDesignTest, AddedRowsAreBlankAndTheThirteenthShowsTheScrollBar) {
  // Twelve rows fit without the scroll bar; the test adds the thirteenth and fourteenth.
  auto design = Design(Stack(12));
  Run(*design, [](frmEditLayerDesign &editor) {
    EXPECT_FALSE(editor.scrlScroll->isVisibleTo(&editor));
    editor.cmbAdd_Click();
    ASSERT_EQ(editor.RowCount(), 13);
    EXPECT_EQ(editor.txtbxLowerBound(12)->text(), "");
    EXPECT_EQ(editor.txtbxUpperBound(12)->text(), "");
    EXPECT_EQ(editor.cmbxPolygon(12)->Text(), "None");
    EXPECT_EQ(editor.cmbxPolygon(12)->ListCount(), 2);
    EXPECT_EQ(editor.cmbxInterpolate(12)->Text(), "Yes");
    EXPECT_TRUE(editor.scrlScroll->isVisibleTo(&editor));
    EXPECT_EQ(editor.scrlScroll->minimum(), 0);
    // In these tests the maximum is the row count less 12, and the starting value is the count
    // less 13. Thirteen rows give 1 and 0, fourteen give 2 and 1, and twenty give 8 and 7.
    EXPECT_EQ(editor.scrlScroll->maximum(), 1);
    EXPECT_EQ(editor.scrlScroll->value(), 0);
    // The scroll bar stands directly against the right edge of the last column.
    const QRectF active = frmEditLayerDesign::GeometryTw(*editor.cmbxInterpolate(0));
    EXPECT_DOUBLE_EQ(frmEditLayerDesign::GeometryTw(*editor.scrlScroll).left(),
                     active.left() + active.width());
    editor.cmbAdd_Click();
    EXPECT_EQ(editor.scrlScroll->maximum(), 2);
    // The value is the index of the first row in view: at 1, row 0 is hidden and the new row 13
    // comes into sight.
    EXPECT_EQ(editor.scrlScroll->value(), 1);
    EXPECT_FALSE(editor.txtbxLowerBound(0)->isVisibleTo(editor.frameMyGrid));
    EXPECT_TRUE(editor.txtbxLowerBound(13)->isVisibleTo(editor.frameMyGrid));
    // Thirteen rows high at most.
    EXPECT_DOUBLE_EQ(frmEditLayerDesign::GeometryTw(*editor.frameMyGrid).height(), 1215 + 12 * 315);
  });
}

TEST_F(EditLayerDesignTest, TwentyLayersOpenScrolledToTheLastThirteenRows) {
  auto design = Design(Stack(20));
  Run(*design, [](frmEditLayerDesign &editor) {
    EXPECT_EQ(editor.scrlScroll->maximum(), 8);
    // 20 - 13 = 7, so rows 7 to 19 are in view and row 6 is the last one hidden above them.
    EXPECT_EQ(editor.scrlScroll->value(), 7);
    EXPECT_FALSE(editor.txtbxLowerBound(6)->isVisibleTo(editor.frameMyGrid));
    for (long r = 7; r <= 19; ++r)
      EXPECT_TRUE(editor.txtbxLowerBound(r)->isVisibleTo(editor.frameMyGrid)) << r;
    const double firstTop = frmEditLayerDesign::GeometryTw(*editor.txtbxLowerBound(7)).top();
    // Rows in view stay 315 twips apart when scrolled; only their position in the window shifts,
    // not their spacing.
    EXPECT_DOUBLE_EQ(frmEditLayerDesign::GeometryTw(*editor.txtbxLowerBound(8)).top(), firstTop + 315);
    editor.scrlScroll->setValue(0);
    EXPECT_TRUE(editor.txtbxLowerBound(0)->isVisibleTo(editor.frameMyGrid));
    EXPECT_FALSE(editor.txtbxLowerBound(13)->isVisibleTo(editor.frameMyGrid));
  });
}

TEST_F(EditLayerDesignTest, DeleteAsksFirstAndKeepsAtLeastOneLayer) {
  auto single = Design({{0, 10}});
  // With a single layer the attempt ends in a notice, not a question, so no answer is queued for
  // it.
  Run(*single, [](frmEditLayerDesign &editor) {
    editor.cmbDelete_Click();
    EXPECT_EQ(editor.RowCount(), 1);
  });
  EXPECT_EQ(responder.promptTexts(), QStringList{"The layer design must always consist of at least 1 layer"});

  responder.clear();
  auto two = Design({{0, 10}, {10, 20}});
  // Answers are taken in the order queued: the first delete is refused, the second confirmed.
  responder.queueMessage(forms::vbNo);
  responder.queueMessage(forms::vbYes);
  Run(*two, [](frmEditLayerDesign &editor) {
    editor.cmbDelete_Click();
    EXPECT_EQ(GridOf(editor), (Bounds{{0, 10}, {10, 20}}));
    editor.cmbDelete_Click();
    EXPECT_EQ(GridOf(editor), (Bounds{{10, 20}}));
    // A confirmed delete reaches the window's working design at once, while the design passed in
    // still has both layers after the window is cancelled.
    EXPECT_EQ(BoundsOf(editor.WorkingDesign()), (Bounds{{10, 20}}));
    EXPECT_EQ(editor.lineDepth().size(), 2u);
    // The active row was the one deleted, so the row that moved up into index 0 becomes active.
    EXPECT_EQ(editor.ActiveRow(), 0);
    EXPECT_EQ(editor.lineDepthWidth(1), 9);
  });
  EXPECT_EQ(responder.promptTexts(), (QStringList{"Are You Sure You Want to Delete the Layer 0 To 10",
                                                  "Are You Sure You Want to Delete the Layer 0 To 10"}));
  EXPECT_EQ(BoundsOf(*two), (Bounds{{0, 10}, {10, 20}})) << "only OK changes the design";
}

// The confirmed delete is undone as a whole. Row 0 comes back, and so does the 20 that "x" had
// replaced, since the grid is filled again from the working design.
TEST_F(EditLayerDesignTest, ADeleteLeavingUnreadableCellsReturnsTheGridToTheWorkingDesign) {
  auto design = Design({{0, 10}, {10, 20}, {20, 30}});
  responder.queueMessage(forms::vbYes);
  Run(*design, [](frmEditLayerDesign &editor) {
    Type(editor, 2, "x", "30");
    editor.cmbDelete_Click(); // the active row 0 goes; row "x" is not numeric
    EXPECT_EQ(GridOf(editor), (Bounds{{0, 10}, {10, 20}, {20, 30}}));
  });
  EXPECT_EQ(responder.promptTexts().back(), kCellMessage);
}

TEST_F(EditLayerDesignTest, LockedValuesLeaveOnlyPolygonAndActiveToChange) {
  auto design = Design({{0, 10}, {10, 20}});
  // The last argument, true, locks the bounds. Sort, Add and Delete are disabled with them, while
  // OK and Cancel still work.
  const bool ok = Run(
      *design,
      [](frmEditLayerDesign &editor) {
        for (QWidget *w :
             std::initializer_list<QWidget *>{editor.cmbAdd, editor.cmbDelete, editor.cmbUpdate,
                                              editor.txtbxLowerBound(0), editor.txtbxUpperBound(1)})
          EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (QWidget *w :
             std::initializer_list<QWidget *>{editor.cmbxPolygon(1), editor.cmbxInterpolate(1),
                                              editor.cmbSubmit, editor.cmbCancel, editor.cmdHelp})
          EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        // Row r of the grid belongs to layer r + 1 here, as the layers are in depth order already:
        // row 1 is checked as layer "2" and row 0 as layer "1".
        editor.cmbxPolygon(1)->SetText("Ponds");
        editor.cmbxInterpolate(0)->SetText("No");
        editor.cmbSubmit_Click();
      },
      true);
  EXPECT_TRUE(ok);
  EXPECT_EQ(design->Layers()->Item("2")->PolygonLevel(), levels.Item("Ponds"));
  EXPECT_FALSE(design->Layers()->Item("1")->Interpolate());
  EXPECT_EQ(BoundsOf(*design), (Bounds{{0, 10}, {10, 20}}));
}

// Neither level is the "Ponds" object of the fixture: one has another name and one differs in
// letter case. Both show as "None", and OK then stores no level, so the earlier assignments are
// gone.
TEST_F(EditLayerDesignTest, ALevelNotAmongTheLevelsShowsAsNoneAndIsLeftOut) {
  auto design = Design({{0, 10}, {10, 20}});
  auto stranger = std::make_shared<clsPolygonLevel>();
  stranger->setName("NewPolygon");
  design->Layers()->Item("1")->setPolygonLevel(stranger);
  auto ponds = std::make_shared<clsPolygonLevel>();
  ponds->setName("ponds"); // letter case counts
  design->Layers()->Item("2")->setPolygonLevel(ponds);
  Run(*design, [](frmEditLayerDesign &editor) {
    EXPECT_EQ(editor.cmbxPolygon(0)->Text(), "None");
    EXPECT_EQ(editor.cmbxPolygon(1)->Text(), "None");
    // "None" and "Ponds": the unknown level is not added to the list as a further entry.
    EXPECT_EQ(editor.cmbxPolygon(0)->ListCount(), 2);
    editor.cmbSubmit_Click();
  });
  EXPECT_EQ(design->Layers()->Item("1")->PolygonLevel(), nullptr);
  EXPECT_EQ(design->Layers()->Item("2")->PolygonLevel(), nullptr);
}

// The data-outside warning is given on the accepted layering, sorted, so its top and bottom
// are the real ones.
TEST_F(EditLayerDesignTest, DataOutsideTheAcceptedLayeringIsWarnedAboutOnTheSortedLayers) {
  // The extent and the flag belong to the session, so they are saved here and put back at the end.
  // The checks in between are EXPECTs, which let the test run on to that point after a failure.
  const auto extent = kova::CurrentSession().Records().dataExtent;
  const bool threeD = kova::CurrentSession().Settings().threeDFramework;
  kova::CurrentSession().Settings().threeDFramework = true;
  kova::CurrentSession().Records().dataExtent = std::make_shared<clsDataSpatialExtent>();
  struct Case {
    double deepest;
    int warnings;
  };
  // The layers reach from 0 to 20, so data down to 15 lies inside and data down to 25 lies below.
  for (const Case &c : {Case{15, 0}, Case{25, 1}}) {
    responder.clear();
    kova::CurrentSession().Records().dataExtent->setVerticalMinimum(0);
    kova::CurrentSession().Records().dataExtent->setVerticalMaximum(c.deepest);
    // Given unsorted on purpose. Taken in this order the last layer ends at 10, and the data at 15
    // would wrongly seem to lie below the layering.
    auto design = Design({{10, 20}, {0, 10}});
    // The warning does not stop OK: the result is true in both cases.
    EXPECT_TRUE(Run(*design, [](frmEditLayerDesign &editor) { editor.cmbSubmit_Click(); }));
    EXPECT_EQ(responder.promptTexts().size(), c.warnings) << c.deepest;
    if (c.warnings)
      EXPECT_TRUE(responder.promptTexts()[0].contains("below your current layering scheme at z = 25"));
  }
  // A grid the checks refuse is not warned about.
  responder.clear();
  auto design = Design({{0, 10}});
  Run(*design, [](frmEditLayerDesign &editor) {
    // Has a blank cell, and 30 lies outside the data as well, yet the one prompt expected is the
    // numeric message.
    Type(editor, 0, "30", "");
    editor.cmbSubmit_Click();
  });
  EXPECT_EQ(responder.promptTexts(), QStringList{kCellMessage});
  kova::CurrentSession().Records().dataExtent = extent;
  kova::CurrentSession().Settings().threeDFramework = threeD;
}

TEST_F(EditLayerDesignTest, KeysMoveBetweenCellsAndScrollToHiddenRows) {
  auto design = Design(Stack(14));
  Run(*design, [](frmEditLayerDesign &editor) {
    // Fourteen rows open scrolled to 14 - 13 = 1, which hides row 0. Going back to 0 brings the
    // first row into view for the key presses.
    editor.scrlScroll->setValue(0);
    // Return moves along the row like Right, from the lower bound to the upper; Down stays in the
    // column.
    Key(editor.txtbxLowerBound(0), Qt::Key_Return);
    EXPECT_EQ(editor.focusWidget(), editor.txtbxUpperBound(0));
    Key(editor.txtbxUpperBound(0), Qt::Key_Down);
    EXPECT_EQ(editor.focusWidget(), editor.txtbxUpperBound(1));
    Key(editor.cmbxPolygon(1), Qt::Key_Right);
    EXPECT_EQ(editor.focusWidget(), editor.cmbxInterpolate(1));
    // From the last column Right goes round to the first cell of the same row and not to the next
    // row.
    Key(editor.cmbxInterpolate(1), Qt::Key_Right);
    EXPECT_EQ(editor.focusWidget(), editor.txtbxLowerBound(1));
    // The key goes to row 0 while the focus is in row 1, so an unchanged focus shows that the key
    // moved nothing.
    Key(editor.txtbxLowerBound(0), Qt::Key_Up); // nothing above row 0
    EXPECT_EQ(editor.focusWidget(), editor.txtbxLowerBound(1));
    // Row 13 is out of view: the rows scroll, as far as the range allows.
    Key(editor.txtbxLowerBound(12), Qt::Key_Down);
    EXPECT_EQ(editor.scrlScroll->value(), editor.scrlScroll->maximum());
    EXPECT_TRUE(editor.txtbxLowerBound(13)->isVisibleTo(editor.frameMyGrid));
  });
}

} // namespace
