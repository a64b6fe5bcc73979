// The window "Create New": the name checks, a design made from scratch or as a copy, and
// the editor that decides whether it is added.
#include "main/ui/site/frmNewLayerDesign.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/ui/site/frmEditLayerDesign.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

const QString kIllegal =
    "Name contains illegal characters such a period, exclamation point, accent grave(`), "
    "equality signs (<,>,=), brackets, quotation, or leading spaces.";

// The editor the dialog opened, while it is shown.
frmEditLayerDesign *OpenEditor() {
  // Searches by type and visibility because the dialog keeps the editor to itself. The visibility
  // test keeps a closed editor that still exists from being taken for an open one.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *editor = qobject_cast<frmEditLayerDesign *>(w); editor && editor->isVisible())
      return editor;
  return nullptr;
}

// Each test gets a fresh fixture, so the list starts with "Clay" alone. In the base list, index 0
// is a design from scratch and index 1 is Clay.
class NewLayerDesignTest : public ::testing::Test {
protected:
  NewLayerDesignTest() {
    auto clay = std::make_shared<clsLayerDesign>();
    clay->setName("Clay");
    clay->setCaption("Clay caption");
    // Fixed, locked and with interpolation option 0, Clay differs from a new design in every
    // property the copy test checks for being reset or carried over.
    clay->setFixed(true);
    clay->setNumberOfLocks(2);
    clay->setVerticalInterpolationOptionForAllLayers(0);
    clay->setCurrentNonPJLayerDesign(true);
    // The first entry of each list fills index 0 and is no layer. The other two give the layers 0
    // to 3 and 3 to 9, which the editor shows as two rows.
    clay->CreateLayers({0, 0, 3}, {0, 3, 9}, {nullptr, nullptr, nullptr}, {false, true, true});
    designs.Add(clay);
  }
  // Types the name, chooses the base and clicks Create; `inEditor` works in the editor that
  // opens (nullptr when none opened). A dialog left open is cancelled.
  void Create(const QString &name, int base, const std::function<void(frmEditLayerDesign *)> &inEditor) {
    frmNewLayerDesign dialog;
    editorOpened = false;
    dialogLeftOpen = false;
    // Queued before ShowForm because that call holds the test until the dialog ends; the lambda
    // then runs from the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
      dialog.txtbxNewName->setText(name);
      dialog.cmbxBasedOn->SetListIndex(base);
      // This second timer has to be queued before cmbOK_Click, which does not return while the
      // editor is open. With a refused name no editor is found, and editorOpened stays false
      // whether or not the timer still fires.
      QTimer::singleShot(0, &dialog, [&] {
        frmEditLayerDesign *editor = OpenEditor();
        editorOpened = editor != nullptr;
        inEditor(editor);
      });
      dialog.cmbOK_Click();
      // A dialog still visible after Create has refused the name. It must be closed here, or
      // ShowForm would go on waiting.
      if (dialog.isVisible()) {
        dialogLeftOpen = true;
        dialog.cmbFinished_Click();
      }
    });
    // Both results start with wrong values, so a refusal or a cancel passes the tests only if
    // ShowForm itself resets them to false and an empty name.
    added = true;
    addedName = "stale";
    dialog.ShowForm(designs, levels, site, 1, added, addedName);
    dialog.Unload();
  }
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, since members are built in the order of
  // declaration.
  forms::ScopedResponder scoped{responder};
  colLayerDesigns designs;
  colPolygonLevels levels;
  // Kept as a shared pointer so that a test can check that a new design holds this very object and
  // not an equal one.
  std::shared_ptr<clsDataSpatialExtent> site = std::make_shared<clsDataSpatialExtent>();
  bool added = false;
  std::string addedName;
  bool editorOpened = false;
  bool dialogLeftOpen = false;
};

// The designs kept out of the lists (the copy a stored result keeps of its design) are not
// offered as a base either.
TEST_F(NewLayerDesignTest, TheBaseListOffersFromScratchThenTheListedDesigns) {
  frmNewLayerDesign dialog;
  auto hidden = std::make_shared<clsLayerDesign>();
  hidden->setName("Result Gallery ID 20261231192834560");
  hidden->setHideFromList(true);
  designs.Add(hidden);
  auto sand = std::make_shared<clsLayerDesign>();
  sand->setName("Sand");
  designs.Add(sand);
  dialog.FillForm(designs);
  QStringList offered;
  for (int i = 0; i < dialog.cmbxBasedOn->ListCount(); ++i)
    offered << dialog.cmbxBasedOn->List(i);
  EXPECT_EQ(offered.join("|").toStdString(), "New Layer Design|Clay|Sand");
  // The from-scratch entry is preselected, so a user who chooses nothing does not copy a design.
  EXPECT_EQ(dialog.cmbxBasedOn->ListIndex(), 0);
  dialog.Unload();
}

TEST_F(NewLayerDesignTest, RefusedNamesKeepTheDialogOpenWithTheirMessage) {
  struct Case {
    QString name, message;
  };
  // The 65 letters are legal but one too many, and they get the same message as an illegal
  // character. "CLAY" clashes with "Clay" because names are compared without regard to letter
  // case.
  const std::vector<Case> cases = {
      {"", "Please input a Name for the New Layer Design."},
      {"a.b", kIllegal},
      {"a<b", kIllegal},
      {" lead", kIllegal},
      {QString(65, 'n'), kIllegal},
      {"CLAY", "The name already exists.  Please input another name."},
  };
  for (const Case &c : cases) {
    // Drops the messages of the previous case, so that the comparison below sees the one prompt of
    // this case.
    responder.clear();
    Create(c.name, 0, [](frmEditLayerDesign *) {});
    EXPECT_FALSE(editorOpened) << c.name.toStdString();
    EXPECT_TRUE(dialogLeftOpen);
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message}) << c.name.toStdString();
    EXPECT_FALSE(added);
    EXPECT_EQ(addedName, "");
  }
  EXPECT_EQ(designs.Count(), 1);
}

TEST_F(NewLayerDesignTest, FromScratchTheEditorShowsOneLayerAndOkAddsTheDesign) {
  // The longest accepted name: 63 letters and a blank make 64, one below the refused 65. A blank
  // is refused at the start of a name but not at its end.
  const QString name = QString(63, 'n') + " "; // 64 characters, the trailing blank kept
  Create(name, 0, [](frmEditLayerDesign *editor) {
    // A failed ASSERT leaves just this lambda, not the test, so the outcome is asserted again
    // after Create returns.
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->RowCount(), 1);
    EXPECT_EQ(editor->txtbxLowerBound(0)->text(), "0");
    EXPECT_EQ(editor->txtbxUpperBound(0)->text(), "100");
    EXPECT_EQ(editor->cmbxPolygon(0)->Text(), "None");
    EXPECT_EQ(editor->cmbxInterpolate(0)->Text(), "Yes");
    // Replaces the default 100, so the stored maximum of 50 further down proves that the grid's
    // text reaches the design.
    editor->txtbxUpperBound(0)->setText("50");
    editor->cmbSubmit_Click();
  });
  EXPECT_TRUE(added);
  EXPECT_EQ(addedName, name.toStdString());
  ASSERT_TRUE(designs.Contains(addedName));
  const auto &design = designs.Item(addedName);
  EXPECT_TRUE(design->Editable());
  EXPECT_FALSE(design->Fixed());
  EXPECT_FALSE(design->HideFromList());
  EXPECT_EQ(design->VerticalInterpolationOptionForAllLayers(), 1);
  ASSERT_EQ(design->Layers()->Count(), 1);
  EXPECT_EQ(design->Layers()->Item("1")->ZMaximum(), 50);
  EXPECT_EQ(design->Layers()->Item("1")->PolygonLevel(), nullptr) << "the grid's choice, None";
  // Compares pointers: the design shares the site object passed to ShowForm.
  EXPECT_EQ(design->Layers()->SiteBoundary(), site);
  // The new design is the one flagged for ordinary data; the older flag is cleared.
  EXPECT_EQ(designs.LastNonFixedLayerDesign(), addedName);
  EXPECT_FALSE(designs.Item("Clay")->CurrentNonPJLayerDesign());
}

TEST_F(NewLayerDesignTest, ACopyOfAFixedLockedDesignIsEditableUnlockedAndShown) {
  Create("Copy", 1, [](frmEditLayerDesign *editor) {
    ASSERT_TRUE(editor);
    // Clay's two real layers appear; the filler at index 0 gets no row.
    EXPECT_EQ(editor->RowCount(), 2);
    editor->cmbSubmit_Click();
  });
  ASSERT_TRUE(added);
  const auto &copy = designs.Item("Copy");
  EXPECT_TRUE(copy->Editable());
  EXPECT_FALSE(copy->Fixed());
  EXPECT_EQ(copy->NumberOfLocks(), 0);
  EXPECT_FALSE(copy->HideFromList());
  EXPECT_EQ(copy->Caption(), "Clay caption");
  EXPECT_EQ(copy->VerticalInterpolationOptionForAllLayers(), 0);
  // The copy shares the site boundary with its base but owns a separate layer collection, so
  // editing the layers of one leaves the other alone.
  EXPECT_EQ(copy->Layers()->SiteBoundary(), designs.Item("Clay")->Layers()->SiteBoundary());
  EXPECT_NE(copy->Layers(), designs.Item("Clay")->Layers());
  EXPECT_TRUE(designs.Item("Clay")->CurrentNonPJLayerDesign()) << "a copy takes no flag";
}

TEST_F(NewLayerDesignTest, CancelInTheEditorAddsNothingAndEndsBothWindows) {
  Create("Later", 0, [](frmEditLayerDesign *editor) {
    ASSERT_TRUE(editor);
    editor->cmbCancel_Click();
  });
  EXPECT_TRUE(editorOpened);
  // The dialog was already hidden when cmbOK_Click returned, so cancelling the editor ends the
  // dialog too and does not lead back to the name.
  EXPECT_FALSE(dialogLeftOpen);
  EXPECT_FALSE(added);
  EXPECT_EQ(addedName, "");
  EXPECT_EQ(designs.Count(), 1);
}

} // namespace
