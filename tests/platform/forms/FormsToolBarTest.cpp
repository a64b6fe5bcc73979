/*
 * Shows that SetPressed moves the pressed state within a button group silently, while triggering a
 * button's action reports its key through ButtonClick.
 */
#include <gtest/gtest.h>

#include "platform/forms/FormsToolBar.h"
#include "platform/vbrt/RtError.h"

#include <QAction>

using namespace forms;

TEST(FormsToolBar, GroupButtonsSetFromCodeRunNoCommand) {
  FormsToolBar bar;
  bar.AddButton("ZoomIn", "Zoom in", FormsToolBar::ButtonStyle::ButtonGroup, "mode");
  bar.AddButton("Pan", "Pan", FormsToolBar::ButtonStyle::ButtonGroup, "mode");
  bar.AddButton("PrintTool", "Print");
  QStringList commands;
  QObject::connect(&bar, &FormsToolBar::ButtonClick, [&](const QString &key) { commands << key; });
  int toggles = 0;
  // Pan does change from off to on below, so a count of 0 means that Qt's own toggled signal is
  // held back too, not just ButtonClick.
  QObject::connect(bar.Button("Pan"), &QAction::toggled, [&](bool) { ++toggles; });

  bar.SetPressed("ZoomIn", true);
  bar.SetPressed("pan", true); // keys compare without case
  EXPECT_TRUE(bar.Pressed("Pan"));
  EXPECT_FALSE(bar.Pressed("ZoomIn")) << "the group stays exclusive";
  EXPECT_TRUE(commands.isEmpty());
  EXPECT_EQ(toggles, 0);

  bar.Button("ZoomIn")->trigger(); // the person's click
  EXPECT_EQ(commands, QStringList({"ZoomIn"}));
  EXPECT_TRUE(bar.Pressed("ZoomIn"));
  EXPECT_FALSE(bar.Pressed("Pan"));
  EXPECT_THROW(bar.Button("excel"), vbrt::RtError);
}
