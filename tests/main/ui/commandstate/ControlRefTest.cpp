/*
 * Checks that a control reference reads and writes the setting that a widget or action holds
 * itself, not the effective state Qt works out from its parents. It also checks that a reference
 * whose control is gone, or was never given, reports this instead of touching it.
 */
#include "main/ui/commandstate/ControlRef.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using commandstate::ControlRef;
using commandstate::Property;

TEST(ControlRefTest, AWidgetReadsItsOwnSettingsNotThoseItTakesFromItsParent) {
  QWidget parent;
  auto *child = new QWidget(&parent);
  const ControlRef ref(child);
  parent.setEnabled(false);
  parent.hide();
  EXPECT_FALSE(child->isEnabled());
  EXPECT_EQ(ref.Own(Property::Enabled), true);
  EXPECT_EQ(ref.Own(Property::Visible), true);
  ref.Set(Property::Enabled, false);
  ref.Set(Property::Visible, false);
  // With the parent enabled again, a false can only come from the child's own setting.
  parent.setEnabled(true);
  EXPECT_EQ(ref.Own(Property::Enabled), false);
  EXPECT_EQ(ref.Own(Property::Visible), false);
}

TEST(ControlRefTest, AMenuItemReadsItsOwnSettingsInsideADisabledMenu) {
  QMenu menu;
  QAction *item = menu.addAction("Item");
  const ControlRef ref(item);
  menu.menuAction()->setEnabled(false);
  menu.menuAction()->setVisible(false);
  EXPECT_EQ(ref.Own(Property::Enabled), true);
  EXPECT_EQ(ref.Own(Property::Visible), true);
  EXPECT_TRUE(ref.SetCaption("Renamed"));
  EXPECT_EQ(item->text(), "Renamed");
}

TEST(ControlRefTest, AControlThatIsGoneIsSkipped) {
  auto widget = std::make_unique<QWidget>();
  const ControlRef ref(widget.get());
  // The reference does not keep the widget alive; it notices the deletion, and its calls then
  // return false or no value.
  widget.reset();
  EXPECT_FALSE(ref.Exists());
  EXPECT_FALSE(ref.Set(Property::Enabled, true));
  EXPECT_EQ(ref.Own(Property::Enabled), std::nullopt);
  EXPECT_FALSE(ControlRef().SetCaption("x"));
}
