#include "main/plot/modMapTargets.h"

#include <gtest/gtest.h>

#include <QObject>
#include <map>

#include "main/plot/WindowControls.h"
#include "main/plot/clsMapStructure.h"
#include "platform/vbrt/RtError.h"

namespace {

// Window controls of the test's own: status panels as texts, two panels per status bar.
class RecordedControls : public plot::WindowControls {
public:
  int WidthInPixels(const QObject &) const override { return 30; }
  void SetCaption(QObject &, const std::string &caption) override { captions.push_back(caption); }
  long StatusPanelCount(const QObject &) const override { return 2; }
  void SetStatusPanelText(QObject &, long panel, const std::string &text) override {
    // Panels count from 1. The error is raised before the write, so a bad index adds no entry to
    // the map.
    if (panel < 1 || panel > 2)
      vbrt::Raise(9);
    panels[panel] = text;
  }
  void SetVisible(QObject &control, bool visible) override {
    shown[control.objectName().toStdString()] = visible;
  }

  std::map<long, std::string> panels;
  std::map<std::string, bool> shown;
  std::vector<std::string> captions;
};

// SetWindowControls hands back the controls it replaces, and the destructor reinstalls them.
// Copying is deleted because a second destructor would reinstall them again, possibly over a later
// installation.
class ScopedControls {
public:
  explicit ScopedControls(plot::WindowControls *controls) : mPrevious(plot::SetWindowControls(controls)) {}
  ~ScopedControls() { plot::SetWindowControls(mPrevious); }
  ScopedControls(const ScopedControls &) = delete;
  ScopedControls &operator=(const ScopedControls &) = delete;

private:
  plot::WindowControls *mPrevious;
};

class MapTargetsTest : public ::testing::Test {
protected:
  RecordedControls controls;
  // Must stay after controls: members are destroyed in reverse order, so the previous controls are
  // back before the recorded ones go.
  ScopedControls installed{&controls};
  clsMapStructure map;
};

TEST_F(MapTargetsTest, StatusTextsGoThroughTheInstalledControls) {
  QObject statusBar;
  map.TheStatusBar = &statusBar;
  map.StatusPanelIndex = 2;
  modMapTargets::SetMapStatus(map, "Generating Graphic . . . ");
  EXPECT_EQ(controls.panels[2], "Generating Graphic . . . ");
  // The count is 2, so this addresses the last panel, which still holds the text from above; an
  // empty text has to overwrite it.
  modMapTargets::SetStatusPanelText(&statusBar, modMapTargets::StatusPanelCount(&statusBar), "");
  EXPECT_EQ(controls.panels[2], "");
  try {
    modMapTargets::SetStatusPanelText(&statusBar, 3, "x");
    FAIL() << "a panel the status bar does not have";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 9);
  }
}

// Does not use the fixture, so each case alone decides what is installed, including nothing.
TEST(MapTargets, AMapWithoutStatusBarOrControlsRaises91) {
  clsMapStructure map;
  struct Case {
    const char *what;
    plot::WindowControls *controls;
    QObject *statusBar;
  };
  RecordedControls controls;
  QObject statusBar;
  for (const Case &c :
       {Case{"no status bar", &controls, nullptr}, Case{"no controls", nullptr, &statusBar}}) {
    SCOPED_TRACE(c.what);
    // Ends with each pass of the loop, so one case's controls never carry over to the next.
    ScopedControls installed(c.controls);
    map.TheStatusBar = c.statusBar;
    try {
      modMapTargets::SetMapStatus(map, "text");
      FAIL() << "no error";
    } catch (const vbrt::RtError &error) {
      EXPECT_EQ(error.Number(), 91);
    }
  }
  EXPECT_TRUE(controls.panels.empty());
}

// 30 pixels at 15 twips each are 450; the multiplier 2 and the halving cancel out.
TEST_F(MapTargetsTest, ThePlotRadiusIsTakenFromTheReferenceControlsWidth) {
  QObject reference;
  map.ReferenceShape = &reference;
  map.RadiusMultiplier = 2;
  // 30 pixels in twips with no surface to rescale them; times 2, halved.
  EXPECT_DOUBLE_EQ(map.PlotRadius(), 30 * 15.0);
}

} // namespace
