/*
 * Checks the list box with a single choice and with several, counting Click to tell filling from
 * choosing. Entries must keep their data and their selection while others come and go around them.
 */
#include <gtest/gtest.h>

#include "platform/forms/FormsListBox.h"
#include "platform/vbrt/RtError.h"

using namespace forms;

TEST(FormsListBox, SortedFillingRaisesNothingAndKeepsItemData) {
  FormsListBox list(nullptr, FormsListBox::MultiSelectNone, true);
  int clicks = 0;
  QObject::connect(&list, &FormsListBox::Click, [&] { ++clicks; });
  for (const char *name : {"Zinc", "arsenic", "Lead", "Benzene"}) {
    list.AddItem(name);
    // NewIndex() tells where sorting put the entry just added, and the data is the list's length
    // at that moment times 10. Zinc, added first, gets 10 and ends at 3; Benzene, added last, gets
    // 40 and lands at 1.
    list.SetItemData(list.NewIndex(), list.ListCount() * 10);
  }
  EXPECT_EQ(list.List(0), "arsenic");
  EXPECT_EQ(list.List(1), "Benzene");
  EXPECT_EQ(list.List(3), "Zinc");
  EXPECT_EQ(list.ItemData(3), 10) << "data travels with its entry";
  EXPECT_EQ(list.ItemData(1), 40);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(clicks, 0);

  list.SetListIndex(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.Text(), "Lead");
  list.SetListIndex(2);
  EXPECT_EQ(clicks, 1) << "an unchanged choice raises nothing";
  list.SetListIndex(-1);
  EXPECT_EQ(list.SelCount(), 0);
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_THROW(list.SetListIndex(0), vbrt::RtError);
}

TEST(FormsListBox, SeveralChoicesBySelected) {
  FormsListBox list(nullptr, FormsListBox::MultiSelectExtended);
  for (const char *name : {"a", "b", "c", "d"})
    list.AddItem(name);
  int clicks = 0;
  QObject::connect(&list, &FormsListBox::Click, [&] { ++clicks; });
  list.SetSelected(1, true);
  list.SetSelected(3, true);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list.SelCount(), 2);
  EXPECT_TRUE(list.Selected(1));
  EXPECT_FALSE(list.Selected(2));
  list.SetListIndex(0); // moves the position; the choices stay
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(list.SelCount(), 2);
  // With b and d chosen, removing b moves d from 3 to 2 and leaves 3 past the end.
  list.RemoveItem(1);
  EXPECT_EQ(list.List(1), "c");
  EXPECT_TRUE(list.Selected(2)) << "d keeps its choice";
  EXPECT_THROW(list.Selected(3), vbrt::RtError);
}
