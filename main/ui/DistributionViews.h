#pragma once
// The two distribution views of the Statistics menu: "Show Histogram" and "Show CDF" switch
// the plot window between a picture and the histogram or cumulative distribution of its
// values, and back to the picture they were pressed on. Their check marks always tell which
// view is on.
#include <optional>

namespace statisticsmenu {

// What a press of a toggle leads to.
struct DistributionView {
  // False when the press changes nothing (the checks stay, nothing is drawn).
  bool changes = true;
  // The picture content to draw.
  long content = 0;
  // The picture to come back to when the view is switched off.
  long pictureBeforeDistribution = 0;
  // The new check of each toggle; none leaves it as it is.
  std::optional<bool> histogramChecked;
  std::optional<bool> cdfChecked;
};

// A press of "Show Histogram" on the picture content; isDataPicture tells whether the
// content plots the samples themselves.
DistributionView ShowHistogram(long content, long pictureBeforeDistribution, bool isDataPicture);
// A press of "Show CDF".
DistributionView ShowCDF(long content, long pictureBeforeDistribution, bool isDataPicture);

} // namespace statisticsmenu
