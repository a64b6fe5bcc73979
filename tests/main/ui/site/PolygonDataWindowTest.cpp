#include "main/ui/site/PolygonDataWindow.h"

#include <gtest/gtest.h>

#include "main/core/clsLayerDesign.h"
#include "main/ui/site/PolygonDataWindowStandIn.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

class RecordingWindow : public site::PolygonDataWindow {
public:
  void ShowPolygonStructureData(colLayer &, const std::string &shapeName) override {
    shown.push_back(shapeName);
  }
  std::vector<std::string> shown;
};

TEST(PolygonDataWindow, StandInSaysTheWindowIsNotAvailableYet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  site::PolygonDataWindow &window = site::CurrentPolygonDataWindow();
  ASSERT_NE(dynamic_cast<site::PolygonDataWindowStandIn *>(&window), nullptr);
  colLayer layers;
  window.ShowPolygonStructureData(layers, "Pond A");
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("not available yet"));
}

TEST(PolygonDataWindow, InstalledWindowServesUntilTheDefaultIsRestored) {
  RecordingWindow recording;
  EXPECT_NE(dynamic_cast<site::PolygonDataWindowStandIn *>(site::SetPolygonDataWindow(&recording)), nullptr);
  colLayer layers;
  site::CurrentPolygonDataWindow().ShowPolygonStructureData(layers, "Pond A");
  EXPECT_EQ(recording.shown, std::vector<std::string>{"Pond A"});
  EXPECT_EQ(site::SetPolygonDataWindow(nullptr), &recording);
  EXPECT_NE(dynamic_cast<site::PolygonDataWindowStandIn *>(&site::CurrentPolygonDataWindow()), nullptr);
}

} // namespace
