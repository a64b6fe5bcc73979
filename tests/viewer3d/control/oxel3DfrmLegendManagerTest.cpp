// The "Legends" window: lines placed, picked, dragged and deleted on a continuous band;
// categories split, recoloured, retyped, deleted and evenly spaced on a categorical one;
// Apply and the return to the default legends.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <vector>

#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/oxel3DfrmLegendManager.h"
#include "viewer3d/scene/ColorLegend.h"
#include "viewer3d/scene/ColorLegendOxel3D.h"
#include "viewer3d/scene/Module1.h"
#include "viewer3d/scene/colLegendsOxel3D.h"

using namespace oxel;

namespace {

// Button numbers as the editor's mouse handlers take them.
constexpr int kLeft = 1, kRight = 2;
// Stands for the open ends of a categorical legend. It is finite, so the tests can compare it
// exactly like the other bounds.
constexpr double kInf = 1e20;

// Indexes start at 1, and get_NumberOfCategories gives the number of bounds: the untouched
// categorical legend holds -kInf, 2, 3, 4, kInf and answers 5, though only four categories lie
// between them.
std::vector<double> boundsOf(const ColorLegend &legend) {
  std::vector<double> bounds;
  for (long i = 1; i <= legend.get_NumberOfCategories(); ++i)
    bounds.push_back(legend.get_CategoryThreshold(i));
  return bounds;
}

// The caller gives the count because n bounds enclose only n - 1 categories; asking for as many
// colours as bounds would read one past the last category.
std::vector<double> coloursOf(const ColorLegend &legend, long count) {
  std::vector<double> colours;
  for (long i = 1; i <= count; ++i)
    colours.push_back(legend.get_CategoryColor(i));
  return colours;
}

// The count is set first because the bounds are then written by index up to it. The virtual bounds
// are worked out last, from the finished list. Nothing is redrawn here, so a test that needs fresh
// lines or labels calls GenerateFormView afterwards.
void setBounds(ColorLegend &legend, const std::vector<double> &bounds) {
  legend.let_NumberOfCategories(static_cast<long>(bounds.size()));
  for (std::size_t i = 0; i < bounds.size(); ++i)
    legend.let_CategoryThreshold(static_cast<long>(i + 1), bounds[i]);
  SetVirtualCategoryBounds(legend);
}

// Lets each channel differ by one, so that rounding in a redraw does not count as a change. The
// size of a sets the loop, so b must be at least as large.
bool sameColours(const QImage &a, const QImage &b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) > 1 || std::abs(p.green() - q.green()) > 1 ||
          std::abs(p.blue() - q.blue()) > 1)
        return false;
    }
  return true;
}

// Drives the editor by calling its event handlers directly, while the scripted responder answers
// the message boxes and colour dialogs it opens. The control hands out the editor, so the fixture
// keeps only a plain pointer.
class LegendEditor : public ::testing::Test {
protected:
  void SetUp() override {
    editor = control.legendEditor();
    ASSERT_NE(editor, nullptr);
    editor->show();
  }
  void TearDown() override { editor->close(); }

  std::shared_ptr<ColorLegend> legend() { return editor->selectedLegend(); }
  // The name must be in the list: findText gives -1 for an unknown one, which would clear the
  // selection.
  void choose(const QString &name) {
    editor->legendList()->setCurrentIndex(editor->legendList()->findText(name));
    editor->cmbLegends_Click();
  }
  // A press at a fraction of a continuous band, or at a value of a categorical one.
  void pressAtFraction(int button, double f) {
    editor->pbxLegend_MouseDown(button, 50, editor->yOfFraction(f));
  }
  void pressAtValue(int button, double t) { editor->pbxLegend_MouseDown(button, 50, editor->yOfValue(t)); }
  // Retypes bound i through its label's entry box.
  void retype(long i, const QString &text) {
    // Clicking the label opens the entry box for bound i, so it must come before the text is set.
    // Key code 13 then enters the text.
    editor->lblCategoryLabel_Click(i);
    editor->entryBox()->setText(text);
    editor->txtCategoryThreshold_KeyDown(13);
  }

  Oxel3D control;
  oxel3DfrmLegendManager *editor = nullptr;
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it is built later and destroyed first.
  forms::ScopedResponder scoped{responder};
};

TEST_F(LegendEditor, ItListsTheLibrarysLegendsAndShowsTheFirst) {
  ASSERT_EQ(editor->legendList()->count(), 2);
  EXPECT_EQ(editor->legendList()->itemText(0), "Default Continuous");
  EXPECT_EQ(editor->legendList()->itemText(1), "Default Categorical");
  EXPECT_EQ(legend()->get_key(), "Default Continuous");
  EXPECT_EQ(editor->windowTitle(), "Legends");
  EXPECT_FALSE(editor->evenSpacingBox()->isEnabled());
  EXPECT_TRUE(editor->highlightLeft()->isHidden()) << "no inner line, no squares";
}

TEST_F(LegendEditor, APressOnTheBandPlacesALineOfTheWavelengthShownThere) {
  // Copied before the press, because the band is drawn again when the line goes in.
  const QImage before = editor->band()->Image().copy();
  pressAtFraction(kLeft, 0.5);
  // The ends 0 and 1 count as lines too, so the first inner line is number 2.
  EXPECT_EQ(boundsOf(*legend()), (std::vector<double>{0, 0.5, 1}));
  EXPECT_DOUBLE_EQ(legend()->get_CategoryColor(2), 530);
  EXPECT_EQ(editor->currentLine(), 2);
  // The press that places a line also starts dragging it, until the button is released.
  EXPECT_TRUE(editor->draggingLine());
  ASSERT_NE(editor->categoricalLine(2), nullptr);
  EXPECT_TRUE(editor->categoricalLine(2)->styleSheet().contains("white"));
  editor->pbxLegend_MouseUp(kLeft, 50, editor->yOfFraction(0.5));
  // The new line takes the wavelength already shown at its place, so the blend on either side
  // stays as it was.
  EXPECT_TRUE(sameColours(before, editor->band()->Image())) << "the band looks the same";
  EXPECT_FALSE(editor->highlightLeft()->isHidden());
}

TEST_F(LegendEditor, APressNearALinePicksItTheLowerOneWhenTwoAreNear) {
  setBounds(*legend(), {0, 0.5, 0.51, 1});
  editor->GenerateFormView();
  pressAtFraction(kLeft, 0.515);
  EXPECT_EQ(legend()->get_NumberOfCategories(), 4) << "nothing inserted";
  EXPECT_EQ(editor->currentLine(), 2);
  // Ends the drag begun by the first press, so the second one starts fresh.
  editor->pbxLegend_MouseUp(kLeft, 50, 0);
  pressAtFraction(kLeft, 0.525);
  EXPECT_EQ(editor->currentLine(), 3) << "only line 3 is near enough";
}

TEST_F(LegendEditor, ADraggedLineStopsBeforeItsNeighbours) {
  setBounds(*legend(), {0, 0.3, 0.6, 1});
  editor->GenerateFormView();
  pressAtFraction(kLeft, 0.3);
  ASSERT_EQ(editor->currentLine(), 2);
  editor->pbxLegend_MouseMove(kLeft, 50, editor->yOfFraction(0.5));
  // A move past a neighbour is ignored, not cut back to the neighbour's place: the line stays at
  // 0.5, the last position allowed, instead of going to 0.6.
  editor->pbxLegend_MouseMove(kLeft, 50, editor->yOfFraction(0.65));
  EXPECT_DOUBLE_EQ(legend()->get_CategoryThreshold(2), 0.5) << "0.65 is past the next line";
  editor->pbxLegend_MouseMove(kLeft, 50, editor->yOfFraction(-0.1));
  // The release passes y 0, yet the line stays where the last accepted move left it.
  editor->pbxLegend_MouseUp(kLeft, 50, 0);
  EXPECT_NEAR(legend()->get_CategoryThreshold(2), 0.5, 1e-12);
  EXPECT_FALSE(editor->draggingLine());
}

TEST_F(LegendEditor, DeletingTheOnlyLineBringsBackTheBareBand) {
  pressAtFraction(kLeft, 0.4);
  editor->pbxLegend_MouseUp(kLeft, 50, 0);
  ASSERT_TRUE(editor->lineCanBeDeleted());
  // Key code 46 deletes the current line, which is still the one just placed. The two ends cannot
  // be deleted, so a second press finds nothing to remove.
  editor->pbxLegend_KeyDown(46);
  EXPECT_EQ(boundsOf(*legend()), (std::vector<double>{0, 1}));
  EXPECT_FALSE(editor->lineCanBeDeleted());
  EXPECT_TRUE(editor->highlightLeft()->isHidden());
  editor->pbxLegend_KeyDown(46);
  EXPECT_EQ(legend()->get_NumberOfCategories(), 2) << "nothing more to delete";
}

TEST_F(LegendEditor, ALeftPressSplitsACategoryIntoTwoOfItsColour) {
  choose("Default Categorical");
  EXPECT_TRUE(editor->evenSpacingBox()->isEnabled());
  // 2.5 falls in the second category, from 2 to 3, which is blue. Both halves keep that colour,
  // and the colours above move up one index.
  pressAtValue(kLeft, 2.5);
  EXPECT_EQ(boundsOf(*legend()), (std::vector<double>{-kInf, 2, 2.5, 3, 4, kInf}));
  // Colours are numbers with red in the lowest byte, green times 256 and blue times 65536.
  const double blue = 255.0 * 65536;
  EXPECT_EQ(coloursOf(*legend(), 5), (std::vector<double>{0, blue, blue, 255.0 * 256, 255}));
  // The open ends are drawn only a little way beyond the inner bounds, by 0.05 of their span: 0.05
  // (4 - 2) = 0.1, giving 4.1 and 1.9.
  EXPECT_DOUBLE_EQ(legend()->get_VirtualCategoryTop(), 4.1);
  EXPECT_DOUBLE_EQ(legend()->get_VirtualCategoryBottom(), 1.9);
  ASSERT_NE(editor->categoryLabel(3), nullptr);
  EXPECT_EQ(editor->categoryLabel(3)->text(), "2.5");
}

TEST_F(LegendEditor, ARightPressRecoloursOnlyThatCategory) {
  choose("Default Categorical");
  forms::FileDialogAnswer yellow;
  yellow.accepted = true;
  yellow.color = QColor(255, 255, 0);
  // The answer is queued before the press, since the dialog opens and is answered within the
  // handler.
  responder.queueDialog(yellow);
  // 4.05 lies between the last inner bound, 4, and the drawn top, 4.1, so it hits the open top
  // category.
  pressAtValue(kRight, 4.05);
  EXPECT_EQ(coloursOf(*legend(), 4), (std::vector<double>{0, 255.0 * 65536, 255.0 * 256, 255 + 255.0 * 256}));
  responder.queueDialogCancel();
  pressAtValue(kRight, 2.5);
  EXPECT_EQ(legend()->get_CategoryColor(2), 255.0 * 65536) << "a cancel changes nothing";
  ASSERT_EQ(responder.dialogs().size(), 2u);
  // The second press is on the blue category, yet the dialog is offered yellow, the colour chosen
  // before.
  EXPECT_EQ(responder.dialogs()[1].color, QColor(255, 255, 0)) << "the dialog starts from the last colour";
}

TEST_F(LegendEditor, AnEmptiedBoundIsDeletedWhileThreeCategoriesRemain) {
  choose("Default Categorical");
  // Entering an empty text removes the bound. Four categories become three, the fewest allowed.
  retype(3, "");
  EXPECT_EQ(boundsOf(*legend()), (std::vector<double>{-kInf, 2, 4, kInf}));
  EXPECT_TRUE(editor->entryBox()->isHidden());
  responder.queueMessage(forms::vbOK);
  // One more removal would leave two categories, so it is refused: the bounds stay, and the box
  // gets its old text back.
  retype(2, "");
  EXPECT_EQ(responder.promptTexts().back(), "You must have at least 3 categories (two threshold values).");
  EXPECT_EQ(boundsOf(*legend()), (std::vector<double>{-kInf, 2, 4, kInf}));
  EXPECT_FALSE(editor->entryBox()->isHidden()) << "the box stays open";
  EXPECT_EQ(editor->entryBox()->text(), "2");
}

TEST_F(LegendEditor, TypingTheOtherInnerBoundsValueIsToldButKept) {
  choose("Default Categorical");
  setBounds(*legend(), {-kInf, 2, 4, kInf});
  editor->GenerateFormView();
  responder.queueMessage(forms::vbOK);
  // The typed value equals the upper inner bound, so the category between them shrinks to nothing,
  // from 4 to 4. The message only informs; the value is stored all the same.
  retype(2, "4");
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts().front(), "You must have at least 3 categories (two threshold values.");
  EXPECT_EQ(boundsOf(*legend()), (std::vector<double>{-kInf, 4, 4, kInf}));
}

TEST_F(LegendEditor, ARetypedBoundIsSortedWhileTheColoursKeepTheirPlaces) {
  choose("Default Categorical");
  const std::vector<double> colours = coloursOf(*legend(), 4);
  // Replacing 2 by 7 gives 7, 3, 4, which is sorted to 3, 4, 7. Colours belong to positions and
  // not to bounds, so they do not move along.
  retype(2, "7");
  EXPECT_EQ(boundsOf(*legend()), (std::vector<double>{-kInf, 3, 4, 7, kInf}));
  EXPECT_EQ(coloursOf(*legend(), 4), colours);
  EXPECT_DOUBLE_EQ(legend()->get_VirtualCategoryTop(), 7.2); // 7 + 0.05 (7 - 3)
  // After the sort, bound 3 is the 4. The box opened here stays open through both refused texts,
  // so one click is enough.
  editor->lblCategoryLabel_Click(3);
  // The second text has the form of a number but is too large for a double.
  for (const QString &text : {QStringLiteral("abc"), QStringLiteral("1e400")}) {
    editor->entryBox()->setText(text);
    editor->txtCategoryThreshold_KeyDown(13);
    EXPECT_EQ(legend()->get_CategoryThreshold(3), 4) << text.toStdString() << " is no number";
    EXPECT_FALSE(editor->entryBox()->isHidden());
  }
}

TEST_F(LegendEditor, EvenlySpacedPressesStandForTheValueAtTheSameProportion) {
  choose("Default Categorical");
  setBounds(*legend(), {-kInf, 2, 3, 10, kInf});
  editor->evenSpacingBox()->setChecked(true);
  editor->chkEvenSpacing_Click();
  ASSERT_TRUE(legend()->get_EvenSpacing());
  // The labels of 2, 3 and 10 stand at the places of 2, 6 and 10.
  for (auto [bound, place] : {std::pair{2L, 2.0}, {3L, 6.0}, {4L, 10.0}}) {
    ASSERT_NE(editor->categoryLabel(bound), nullptr);
    // The drawn range is 1.6 to 10.4, that is 2 and 10 widened by 0.05 of their span of 8. Its
    // height is 8.8, and y grows downwards from the top.
    const double top = editor->band()->y() + (10.4 - place) / 8.8 * editor->band()->height();
    EXPECT_NEAR(editor->categoryLabel(bound)->y(), top, 1) << bound;
  }
  // 8 is halfway between the places 6 and 10, so the new bound is halfway between the values
  // there, 3 and 10: 6.5.
  pressAtValue(kLeft, 8);
  EXPECT_EQ(boundsOf(*legend()), (std::vector<double>{-kInf, 2, 3, 6.5, 10, kInf}));
  // Puts the bounds back, so that each press is worked out from the same three labels.
  setBounds(*legend(), {-kInf, 2, 3, 10, kInf});
  // 4 is halfway between the places 2 and 6, which hold the values 2 and 3, hence 2.5.
  pressAtValue(kLeft, 4);
  EXPECT_EQ(boundsOf(*legend()), (std::vector<double>{-kInf, 2, 2.5, 3, 10, kInf}));
  setBounds(*legend(), {-kInf, 2, 3, 10, kInf});
  // 6 is where the label of 3 stands; the five bounds remain and none is added.
  pressAtValue(kLeft, 6);
  EXPECT_EQ(legend()->get_NumberOfCategories(), 5) << "exactly on a label's place";
}

TEST_F(LegendEditor, ApplyColoursTheSceneWithTheLegendShown) {
  choose("Default Categorical");
  editor->cmdApply_Click();
  // Compares the pointers: the scene uses the very legend being edited, not a copy.
  EXPECT_EQ(control.cLegend(), legend());
  EXPECT_EQ(control.cLegend()->get_key(), "Default Categorical");
}

TEST_F(LegendEditor, ResetAllToDefaultAsksFirstAndThenDropsEveryEdit) {
  pressAtFraction(kLeft, 0.5);
  editor->pbxLegend_MouseUp(kLeft, 50, 0);
  // Holding the old legend keeps it alive, so a new one cannot take its address and make the later
  // comparison of pointers misleading.
  const auto edited = legend();
  responder.queueMessage(forms::vbNo);
  editor->cmdResetToDefault_Click();
  ASSERT_EQ(responder.prompts().size(), 1u);
  const forms::PromptRequest question = responder.prompts().front();
  EXPECT_EQ(question.text, "Reset legends to default (this will delete any legends you have created)?");
  EXPECT_EQ(question.buttons, forms::vbYesNo);
  EXPECT_EQ(question.defaultButton, forms::vbDefaultButton2);
  EXPECT_EQ(legend(), edited);
  responder.queueMessage(forms::vbYes);
  editor->cmdResetToDefault_Click();
  EXPECT_NE(legend(), edited);
  EXPECT_EQ(legend()->get_NumberOfCategories(), 2);
  // The scene goes back to the library's first legend as well, counted from 1.
  EXPECT_EQ(control.cLegend(), Module1::gcolLegends()->Item(1L));
  EXPECT_EQ(control.legendEditor(), editor) << "a shown editor resets itself";
}

TEST_F(LegendEditor, ClosingKeepsTheEditsAndTheNextOpeningStartsAfresh) {
  choose("Default Categorical");
  pressAtValue(kLeft, 2.5);
  editor->close();
  editor->show();
  EXPECT_EQ(legend()->get_key(), "Default Continuous");
  choose("Default Categorical");
  // The edit lives in the library's legend and not in the window: the five bounds plus the added
  // one are still there.
  EXPECT_EQ(legend()->get_NumberOfCategories(), 6);
}

} // namespace
