/*
 * Drives the form controls directly and records the signals they raise, so that a change made by
 * code can be told apart from one made by a person. Where signals matter, a test connects a lambda
 * to the control, then changes it through its setters or through click(), triggerAction() or a
 * made-up event. All of these run synchronously, so the record can be compared on the very next
 * line. Combo box, check box and option buttons raise Click from their setters when the state
 * changes, while the slider stays silent for code.
 */
#include <gtest/gtest.h>

#include "platform/forms/CommitLineEdit.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/FormsSlider.h"
#include "platform/forms/OptionGroup.h"
#include "platform/vbrt/RtError.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QWidget>

using namespace forms;

TEST(FormsComboBox, SettingThePositionFromCodeRaisesClickBeforeReturning) {
  FormsComboBox combo;
  QStringList seen; // what the handler saw, in order
  // The handler reads ListIndex() back instead of taking an argument, so the recorded text also
  // proves that the new position was already in place when Click was raised.
  QObject::connect(&combo, &FormsComboBox::Click, [&] { seen << QString::number(combo.ListIndex()); });
  combo.AddItem("Lead");
  combo.AddItem("Arsenic");
  // Inserting at 0 pushes the earlier entries down: the list is now Benzene, Lead, Arsenic at 0, 1
  // and 2.
  combo.AddItem("Benzene", 0);
  EXPECT_TRUE(seen.isEmpty()) << "filling the list raises nothing";
  EXPECT_EQ(combo.ListIndex(), -1) << "filling the list chooses nothing";
  EXPECT_EQ(combo.NewIndex(), 0);
  EXPECT_EQ(combo.List(0), "Benzene");

  combo.SetListIndex(2);
  EXPECT_EQ(seen, QStringList({"2"})); // ran synchronously inside SetListIndex
  combo.SetListIndex(2);
  EXPECT_EQ(seen.size(), 1) << "an unchanged position raises nothing";
  // Lead sits at 1 after the insertion, so choosing by text moves the position from 2 to 1 and
  // raises one more Click.
  combo.SetText("lead"); // matched without regard to case
  EXPECT_EQ(seen, QStringList({"2", "1"}));
  combo.SetListIndex(-1);
  EXPECT_EQ(seen.last(), "-1");

  // Three entries allow the positions 0 to 2, and -1 for no choice; 3 is the first one past the
  // end.
  EXPECT_THROW(combo.SetListIndex(3), vbrt::RtError);
  try {
    combo.SetText("Mercury");
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 383);
  }
  // The record holds 2, 1 and -1 so far, and this adds 0 as the fourth. Clear then takes the
  // position from 0 to -1 and must leave the count at four.
  combo.SetListIndex(0);
  combo.Clear();
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.ListCount(), 0);
  EXPECT_EQ(seen.size(), 4) << "Clear raises nothing";
}

// A person's choice raises Click once: the entry shown chosen again from the opened list, also
// when the list came to it without a Click (its signals blocked, as a refill sets it), and another
// entry chosen with a key.
TEST(FormsComboBox, APersonsChoiceRaisesClickOnceAlsoForTheEntryAlreadyChosen) {
  FormsComboBox combo;
  for (const char *name : {"a", "b", "c"})
    combo.AddItem(name);
  combo.SetListIndex(0);
  {
    // The blocker lasts for this scope only, so the list reaches position 1 without a Click and
    // raises signals again afterwards.
    const QSignalBlocker quiet(&combo);
    combo.SetListIndex(1);
  }
  QStringList seen;
  QObject::connect(&combo, &FormsComboBox::Click, [&] { seen << QString::number(combo.ListIndex()); });
  combo.show();
  const auto chooseTheShownEntry = [&] {
    combo.showPopup();
    // Qt's combo box popup filters the events of its view and takes Return from the
    // ShortcutOverride event, so this is the event that chooses the highlighted entry.
    QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(combo.view(), &enter);
  };
  chooseTheShownEntry();
  EXPECT_EQ(seen, QStringList({"1"})) << "the entry shown, chosen again";
  // The key goes to the combo itself with its list closed and steps from entry 1 to entry 2.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&combo, &down);
  EXPECT_EQ(seen, QStringList({"1", "2"})) << "another entry";
  // This set raises a Click of its own, which is why "0" is recorded twice: once for code and once
  // for the person's choice of the same entry.
  combo.SetListIndex(0);
  chooseTheShownEntry();
  EXPECT_EQ(seen, QStringList({"1", "2", "0", "0"})) << "the entry code chose, chosen by the person";
}

TEST(FormsComboBox, ItemDataAndRemovalKeepTheChoice) {
  FormsComboBox combo;
  for (const char *name : {"a", "b", "c", "d"})
    combo.AddItem(name);
  combo.SetItemData(2, 4711);
  EXPECT_EQ(combo.ItemData(2), 4711);
  combo.SetListIndex(2);
  int clicks = 0;
  QObject::connect(&combo, &FormsComboBox::Click, [&] { ++clicks; });
  // Removing "a" moves "c" from 2 to 1 together with its data. The position changes but the chosen
  // entry does not, so no Click is raised.
  combo.RemoveItem(0);
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(combo.Text(), "c");
  EXPECT_EQ(combo.ItemData(1), 4711);
  combo.AddItem("z", 0);
  EXPECT_EQ(combo.ListIndex(), 2);
  EXPECT_EQ(combo.Text(), "c");
  // The list is z, b, c, d here, so the chosen entry itself goes. The choice becomes -1 and does
  // not pass to a neighbour.
  combo.RemoveItem(2);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(clicks, 0);
  // Reading an entry past the end gives an empty string, whereas setting such a position raises an
  // error.
  EXPECT_EQ(combo.List(99), QString());
}

TEST(FormsComboBox, SortedListKeepsTheChoiceWhileFilling) {
  FormsComboBox combo;
  combo.SetSorted(true);
  for (const char *name : {"Lead", "arsenic", "Zinc"})
    combo.AddItem(name);
  combo.SetText("Lead");
  // The list is arsenic, Lead, Zinc before this. Benzene goes in at 1 and pushes the chosen Lead
  // from 1 to 2; the lower-case "arsenic" stays first because the order ignores case.
  combo.AddItem("Benzene");
  EXPECT_EQ(combo.NewIndex(), 1);
  EXPECT_EQ(combo.List(0), "arsenic");
  EXPECT_EQ(combo.List(1), "Benzene");
  EXPECT_EQ(combo.List(3), "Zinc");
  EXPECT_EQ(combo.Text(), "Lead") << "the chosen entry stays chosen when one goes before it";
  EXPECT_EQ(combo.ListIndex(), 2);
}

TEST(FormsComboBox, DropdownComboTakesAnyText) {
  FormsComboBox combo(nullptr, FormsComboBox::DropdownCombo);
  combo.AddItem("10");
  // This text matches no entry, so the position stays at -1. A combo made with the default style
  // raises error 383 in the same case.
  combo.SetText("12.5");
  EXPECT_EQ(combo.Text(), "12.5");
  EXPECT_EQ(combo.ListIndex(), -1);
}

TEST(FormsCheckBox, ValueFromCodeRaisesClickOnlyOnChange) {
  FormsCheckBox box;
  std::vector<int> seen;
  QObject::connect(&box, &FormsCheckBox::Click, [&] { seen.push_back(box.Value()); });
  box.SetValue(vbChecked);
  box.SetValue(vbChecked);
  box.SetValue(vbGrayed);
  box.SetValue(vbUnchecked);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  EXPECT_THROW(box.SetValue(3), vbrt::RtError);
  // The person's clicks move between unchecked and checked.
  box.SetValue(vbGrayed);
  // A click on the grayed box leads to checked and the next one to unchecked; neither brings the
  // gray state back.
  box.click();
  EXPECT_EQ(box.Value(), vbChecked);
  box.click();
  EXPECT_EQ(box.Value(), vbUnchecked);
}

TEST(FormsOptionButton, ExclusivePerContainerAndClearable) {
  QWidget frameA, frameB;
  // The frames own their buttons and delete them. The parent also decides which buttons exclude
  // one another.
  auto *a1 = new FormsOptionButton("a1", &frameA);
  auto *a2 = new FormsOptionButton("a2", &frameA);
  auto *b1 = new FormsOptionButton("b1", &frameB);
  QStringList clicks;
  for (FormsOptionButton *b : {a1, a2, b1})
    QObject::connect(b, &FormsOptionButton::Click, [&clicks, b] { clicks << b->text(); });

  a1->SetValue(true);
  b1->SetValue(true);
  // Selecting a2 clears a1, and a1 raises nothing for that: Click reports that an option was
  // selected, not that it was cleared.
  a2->SetValue(true);
  EXPECT_FALSE(a1->Value());
  EXPECT_TRUE(a2->Value());
  EXPECT_TRUE(b1->Value()) << "another container keeps its choice";
  EXPECT_EQ(clicks, QStringList({"a1", "b1", "a2"}));

  a2->SetValue(true); // already selected: no click
  a2->click();        // the person clicks the selected one: stays selected, no click
  EXPECT_TRUE(a2->Value());
  EXPECT_EQ(clicks.size(), 3);

  // Qt refuses to uncheck the checked button of an exclusive group through setChecked(false), so
  // clearing by code is a rule of its own. The group must still work afterwards, which the click
  // on a1 shows.
  a2->SetValue(false); // code may clear every option
  EXPECT_FALSE(a1->Value());
  EXPECT_FALSE(a2->Value());
  a1->click();
  EXPECT_TRUE(a1->Value());
  EXPECT_EQ(clicks.last(), "a1");
}

TEST(OptionGroup, IndexedClicksAndSelection) {
  QWidget frame;
  OptionGroup group;
  // The indexes are keys and not positions: 0, 1 and 3 are taken, so Select(2) raises an error
  // although the group has three buttons.
  group.Add(0, new FormsOptionButton("zero", &frame));
  group.Add(1, new FormsOptionButton("one", &frame));
  group.Add(3, new FormsOptionButton("three", &frame));
  std::vector<int> clicked;
  QObject::connect(&group, &OptionGroup::Click, [&](int i) { clicked.push_back(i); });
  EXPECT_EQ(group.SelectedIndex(), -1);
  group.Select(3);
  group.Button(1)->click();
  EXPECT_EQ(group.SelectedIndex(), 1);
  EXPECT_EQ(clicked, (std::vector<int>{3, 1}));
  group.ClearAll();
  EXPECT_EQ(group.SelectedIndex(), -1);
  EXPECT_EQ(clicked.size(), 2u);
  EXPECT_THROW(group.Select(2), vbrt::RtError);
}

TEST(FormsSlider, CodeSetsAreSilentTheUsersMovesAreNot) {
  FormsSlider slider;
  slider.SetRange(0, 100);
  int changes = 0;
  QObject::connect(&slider, &FormsSlider::Change, [&](int) { ++changes; });
  // Both the control's own signal and Qt's valueChanged feed the same counter, so SetValue must
  // hold back both of them.
  QObject::connect(&slider, &QSlider::valueChanged, [&](int) { ++changes; });
  slider.SetValue(40);
  EXPECT_EQ(slider.Value(), 40);
  EXPECT_EQ(changes, 0);
  // The default page step of a QSlider is 10, so the value goes from 40 to 50.
  slider.triggerAction(QAbstractSlider::SliderPageStepAdd); // as a click on the track does
  EXPECT_GE(changes, 1);
  EXPECT_EQ(slider.Value(), 50);
}

TEST(CommitLineEdit, CommitsOnEnterAndOnFocusMovesWithinTheWindow) {
  CommitLineEdit edit;
  int commits = 0;
  QObject::connect(&edit, &CommitLineEdit::Commit, [&] { ++commits; });
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // The box is never shown; sendEvent hands the event straight to it, so focus changes can be
  // played without a real window.
  QApplication::sendEvent(&edit, &enter);
  EXPECT_EQ(commits, 1);
  QFocusEvent tabAway(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&edit, &tabAway);
  EXPECT_EQ(commits, 2);
  // Losing focus to another window or to a popup does not mean the person has left the field, so
  // the count stays at 2.
  QFocusEvent otherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&edit, &otherWindow);
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(&edit, &popup);
  EXPECT_EQ(commits, 2);
  // The last argument is the text that the line edit inserts; the key code alone would type
  // nothing.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&edit, &letter);
  EXPECT_EQ(edit.Text(), "a");
}
