/*
 * Swaps a recording window in through SetPolygonDataWindow, calls it through
 * CurrentPolygonDataWindow and restores the default with null. Each install returns the window it
 * replaced.
 */
#include "main/ui/PolygonDataWindow.h"

#include <gtest/gtest.h>

#include "main/core/colLayerDesigns.h"

namespace {

class RecordingWindow : public site::PolygonDataWindow {
public:
  void ShowPolygonStructureData(colLayer &, const std::string &shapeName) override {
    shown.push_back(shapeName);
  }
  std::vector<std::string> shown;
};

TEST(PolygonDataWindow, InstalledWindowServesUntilTheDefaultIsRestored) {
  // Taken before the swap, so its address can be compared at the end.
  site::PolygonDataWindow &dialogWindow = site::CurrentPolygonDataWindow();
  RecordingWindow recording;
  EXPECT_EQ(site::SetPolygonDataWindow(&recording), &dialogWindow);
  colLayer layers;
  site::CurrentPolygonDataWindow().ShowPolygonStructureData(layers, "Pond A");
  EXPECT_EQ(recording.shown, std::vector<std::string>{"Pond A"});
  // Has to happen before recording, a local, is destroyed.
  EXPECT_EQ(site::SetPolygonDataWindow(nullptr), &recording);
  EXPECT_EQ(&site::CurrentPolygonDataWindow(), &dialogWindow);
}

} // namespace
