/*
 * Drives the new legend dialog through its own controls and checks which legend it adds, which
 * names it refuses and how it closes. Each test starts from the default legends, five in all, held
 * in a collection that the dialog works on directly, so results are read back from that
 * collection. Run shows the dialog modally and hands it to a callback, while the scripted
 * responder records the prompts raised meanwhile.
 */
#include "main/ui/plot/frmNewLegendName.h"

#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "main/core/DefaultLegends.h"
#include "main/core/colLegends.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

class NewLegendNameTest : public ::testing::Test {
protected:
  NewLegendNameTest() { modGeneral::CreateDefaultLegends(keys, legends); }
  // Opens the dialog for a kind of legend, lets `act` work in it and tells whether it was
  // cancelled.
  bool Run(long type, const std::function<void(frmNewLegendName &)> &act) {
    frmNewLegendName dialog(*legends);
    dialog.setTypeOfLegend(type);
    // Queued before ShowModal, which blocks: `act` runs once the modal loop turns. It has to end
    // the dialog, by an accepted name or by cancelling, or Run never returns.
    QTimer::singleShot(0, &dialog, [&] { act(dialog); });
    dialog.ShowModal();
    const bool canceled = dialog.mbCanceled;
    dialog.Unload();
    return canceled;
  }
  std::vector<std::string> keys;
  std::shared_ptr<colLegends> legends;
  forms::ScriptedResponder responder;
  // Declared after `responder`, so it is destroyed first and never refers to a dead responder.
  forms::ScopedResponder scoped{responder};
};

TEST_F(NewLegendNameTest, CaptionAndBasisListOfEachKind) {
  frmNewLegendName dialog(*legends);
  EXPECT_EQ(dialog.windowTitle(), "New Legend Name");
  struct Case {
    long type;
    QStringList basis;
  } cases[] = {{1, {"Default Color"}},
               {3, {"Default Grayscale"}},
               {2, {"Default Categorical", "Zida Scale", "Geobayesian Scale"}}};
  // One dialog serves all three kinds, so each change of type has to replace the list and select
  // its first entry again.
  for (const Case &c : cases) {
    dialog.setTypeOfLegend(c.type);
    QStringList listed;
    for (int i = 0; i < dialog.cmbLegends->ListCount(); ++i)
      listed << dialog.cmbLegends->List(i);
    EXPECT_EQ(listed, c.basis) << c.type;
    EXPECT_EQ(dialog.cmbLegends->ListIndex(), 0);
  }
}

TEST_F(NewLegendNameTest, OkAddsAnEditableCopyOfTheChosenBasis) {
  const bool canceled = Run(2, [](frmNewLegendName &d) {
    d.txtNewLegendName->setText("Lead classes");
    // The list counts from 0, so 1 is "Zida Scale" among the three legends of kind 2.
    d.cmbLegends->SetListIndex(1);
    d.Command1_Click();
  });
  EXPECT_FALSE(canceled);
  ASSERT_EQ(legends->Count(), 6);
  // The collection counts from 1: five defaults plus the new legend put it at 6.
  auto made = legends->Item(6L);
  EXPECT_EQ(made->Key(), "Lead classes");
  EXPECT_TRUE(made->Editable);
  EXPECT_EQ(made->NumberOfCategories(), 6); // as "Zida Scale"
  EXPECT_TRUE(responder.prompts().empty());
}

TEST_F(NewLegendNameTest, RefusedNamesShowTheirMessageAndAddNothing) {
  struct Case {
    QString name;
    QString message;
  } cases[] = {
      {"", "You must enter a legend name."},
      {" lead",
       "Name contains illegal characters such a period, exclamation point, accent grave(`), equality "
       "signs (<,>,=), brackets, quotation, or leading spaces."},
      {"DEFAULT COLOR", "A legend with that name already exists.  Please try another."},
  };
  for (const Case &c : cases) {
    responder.clear();
    const bool canceled = Run(1, [&](frmNewLegendName &d) {
      d.txtNewLegendName->setText(c.name);
      d.Command1_Click();
      EXPECT_TRUE(d.isVisible()) << c.name.toStdString();
      // The refused OK leaves the dialog open, so cancelling is what ends the modal loop.
      d.cmdCancel_Click();
    });
    EXPECT_TRUE(canceled);
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
    EXPECT_EQ(legends->Count(), 5);
  }
}

TEST_F(NewLegendNameTest, CloseBoxActsAsOkAndStaysOpenOnARefusedName) {
  bool stayedOpen = false;
  const bool canceled = Run(3, [&](frmNewLegendName &d) {
    // The name is still empty here, so this close is refused with a prompt; the second one, with a
    // name, ends the dialog.
    d.close();
    stayedOpen = d.isVisible();
    d.txtNewLegendName->setText("Greys");
    d.close();
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_FALSE(canceled);
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter a legend name."});
  EXPECT_TRUE(legends->Contains("Greys"));
  EXPECT_EQ(legends->Item("Greys")->Style, 3);
}

TEST_F(NewLegendNameTest, AKindWithoutAnyLegendRefusesOkInsteadOfFailing) {
  // This is the sole default of kind 3, so the basis list comes up empty and four legends remain.
  legends->Remove("Default Grayscale");
  const bool canceled = Run(3, [](frmNewLegendName &d) {
    d.txtNewLegendName->setText("Greys");
    d.Command1_Click();
    d.cmdCancel_Click();
  });
  EXPECT_TRUE(canceled);
  EXPECT_EQ(legends->Count(), 4);
  EXPECT_EQ(responder.prompts().size(), 1u);
}

} // namespace
