/*
 * Drives the indicator cutoff editor and its value dialog through their click handlers, while a
 * scripted responder collects the messages they raise. Both windows block in ShowCutoffEditor, so
 * the work on them is queued on a zero timer beforehand and runs inside that call; it has to end
 * with OK or a close, or the call would not return. The editor tests share three cutoffs and a
 * queue of typed values that takes the place of the value dialog.
 */
#include "main/ui/model/frmIndicatorCutoffEditor.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

#include "main/core/clsVariographySet.h"
#include "main/ui/model/frmEditCutoff.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

QStringList Entries(const QListWidget *list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i)
    entries << list->item(i)->text();
  return entries;
}

class CutoffEditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The values go in unsorted, so the ascending list the tests expect is the program's doing.
    // The nugget of v / 10 marks each cutoff: 5 carries 0.5 and can be recognised after its value
    // changes.
    for (double v : {5.0, 2.0, 9.0}) {
      clsVariographyCutoff cutoff;
      cutoff.ReSetClass(-999, true);
      cutoff.Cutoff = v;
      cutoff.Nugget = v / 10;
      set.AddCutoff(cutoff);
    }
    // The typed values, one per "Edit Cutoff"; nothing left means cancel.
    editor.AskForValue = [this](double &value) {
      if (typed.empty())
        return false;
      value = typed.front();
      typed.pop_front();
      return true;
    };
  }
  // Opens the editor on data 1, 2, 3, 6, 10 and runs `work` while it is shown.
  void Open(const std::function<void()> &work) {
    // Element 0 is a placeholder that is not counted: cutoff 2 is listed with 2 for the data 1 and
    // 2, where counting the leading 0 would give 3.
    const std::vector<double> values = {0, 1, 2, 3, 6, 10};
    const std::vector<double> zeros(values.size(), 0.0);
    const std::vector<bool> include(values.size(), true);
    QTimer::singleShot(0, &editor, [&] {
      work();
      editor.cmdOk_Click();
    });
    editor.ShowCutoffEditor(set, zeros, zeros, zeros, values, include, false);
  }

  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it is destroyed first.
  forms::ScopedResponder scoped{responder};
  clsVariographySet set;
  frmIndicatorCutoffEditor editor;
  std::deque<double> typed;
};

TEST_F(CutoffEditorTest, ListsEachCutoffWithTheDataAtOrBelowIt) {
  Open([&] {
    EXPECT_EQ(Entries(editor.List1), (QStringList{"2(2)", "5(3)", "9(4)"}));
    EXPECT_EQ(editor.List1->currentRow(), 0);
    EXPECT_TRUE(editor.cmdEdit->isEnabled());
    EXPECT_TRUE(editor.cmdNew->isEnabled());
  });
}

TEST_F(CutoffEditorTest, RefusedValuesLeaveTheSetAlone) {
  struct Case {
    double value;
    const char *message;
  } cases[] = {{-999, "-999 is not a valid cutoff value."},
               {-1e20, "-1e+20 is not a valid cutoff value."},
               {5, "Cutoff value of 5 already exists."}};
  Open([&] {
    for (const Case &c : cases) {
      // Prompts accumulate in the responder, so each case starts from an empty list and must
      // produce exactly its own message.
      responder.clear();
      typed = {c.value};
      editor.cmdNew_Click();
      EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
      EXPECT_EQ(set.Count(), 3);
    }
  });
}

TEST_F(CutoffEditorTest, NewEditAndDeleteChangeTheSetInOrder) {
  Open([&] {
    typed = {1};
    editor.List1->setCurrentRow(1); // 5
    editor.cmdEdit_Click();
    EXPECT_EQ(Entries(editor.List1), (QStringList{"1(1)", "2(2)", "9(4)"}));
    // Cutoff(1) is the first listed cutoff. The former 5 now sorts ahead of 2 as value 1 and still
    // has 5 / 10 = 0.5, where the cutoff 2 would show 0.2.
    EXPECT_EQ(set.Cutoff(1).Nugget, 0.5);      // the moved cutoff keeps its model
    EXPECT_FALSE(editor.cmdEdit->isEnabled()); // nothing selected after a refill
    // The same value as before changes nothing and says nothing.
    typed = {9};
    // Row 2 is the 9 itself, so retyping 9 is not refused as a duplicate the way a new cutoff of
    // an existing value is.
    editor.List1->setCurrentRow(2);
    editor.cmdEdit_Click();
    EXPECT_TRUE(responder.promptTexts().isEmpty());
    typed = {4};
    editor.cmdNew_Click();
    EXPECT_EQ(Entries(editor.List1), (QStringList{"1(1)", "2(2)", "4(3)", "9(4)"}));
    editor.List1->setCurrentRow(0);
    editor.cmdDelete_Click();
    EXPECT_EQ(Entries(editor.List1), (QStringList{"2(2)", "4(3)", "9(4)"}));
    EXPECT_EQ(set.Count(), 3);
  });
}

TEST_F(CutoffEditorTest, NewIsOfferedUntilTenCutoffs) {
  Open([&] {
    // Seven additions to the three cutoffs of SetUp make ten. Row 9 is then the last entry, and
    // deleting it leaves nine, which enables New again.
    for (double v = 11; v <= 17; ++v) {
      typed = {v};
      editor.cmdNew_Click();
    }
    EXPECT_EQ(editor.List1->count(), 10);
    EXPECT_FALSE(editor.cmdNew->isEnabled());
    editor.List1->setCurrentRow(9);
    editor.cmdDelete_Click();
    EXPECT_TRUE(editor.cmdNew->isEnabled());
  });
}

TEST_F(CutoffEditorTest, WithoutDataTheCountsAreNotAvailable) {
  QTimer::singleShot(0, &editor, [&] {
    EXPECT_EQ(Entries(editor.List1), (QStringList{"2(NA)", "5(NA)", "9(NA)"}));
    editor.cmdOk_Click();
  });
  editor.ShowCutoffEditor(set, {}, {}, {}, {}, {}, false);
  EXPECT_EQ(responder.promptTexts(), QStringList{"There are no data points to check the CDF."});
}

TEST(EditCutoff, AsksForANumberAndCountsTheCloseBoxAsCancel) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  {
    frmEditCutoff dialog;
    // A value of -1e20 opens the dialog with an empty box, while the 7 further down appears as
    // text. In both halves canceled starts as the opposite of the expected result, so the dialog
    // has to set it.
    double value = -1e20;
    bool canceled = true;
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_TRUE(dialog.txtValue->text().isEmpty());
      dialog.txtValue->setText("abc");
      dialog.Command1_Click();
      // A refused entry keeps the dialog open, so the same call can go on to accept 2.5.
      EXPECT_TRUE(dialog.isVisible());
      dialog.txtValue->setText("2.5");
      dialog.Command1_Click();
    });
    dialog.ShowCutoffEditor(value, canceled);
    EXPECT_FALSE(canceled);
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter a valid numerical value."});
  }
  frmEditCutoff dialog;
  double value = 7;
  bool canceled = false;
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(dialog.txtValue->text(), "7");
    dialog.txtValue->setText("8");
    // Closing discards the typed 8: the caller's value stays 7.
    dialog.close();
  });
  dialog.ShowCutoffEditor(value, canceled);
  EXPECT_TRUE(canceled);
  EXPECT_EQ(value, 7);
}

} // namespace
