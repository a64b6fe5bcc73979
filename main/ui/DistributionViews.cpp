#include "main/ui/DistributionViews.h"

#include "main/plot/modGraphicFunctionsLibrary.h"

namespace statisticsmenu {

namespace {
// The data histogram and CDF, and those of the estimates.
constexpr long kDataHistogram = 2;
constexpr long kEstimateHistogram = 6;
constexpr long kDataCDF = 43;
constexpr long kEstimateCDF = 44;
// The grid map shows the data, so its distribution is that of the data.
constexpr long kGridMap = 7;

bool ShowsTheData(long content, bool isDataPicture) {
  return isDataPicture || content == kGridMap;
}
} // namespace

DistributionView ShowHistogram(long content, long pictureBeforeDistribution, bool isDataPicture) {
  using namespace modGraphicFunctionsLibrary;
  DistributionView view;
  view.pictureBeforeDistribution = pictureBeforeDistribution;
  if (PictureContentIsAHistogram(content)) {
    view.content = pictureBeforeDistribution;
    view.histogramChecked = false;
    return view;
  }
  view.histogramChecked = true;
  view.cdfChecked = false;
  if (PictureContentIsACDF(content)) {
    view.content = content == kDataCDF ? kDataHistogram : kEstimateHistogram;
  } else {
    view.pictureBeforeDistribution = content;
    view.content = ShowsTheData(content, isDataPicture) ? kDataHistogram : kEstimateHistogram;
  }
  return view;
}

DistributionView ShowCDF(long content, long pictureBeforeDistribution, bool isDataPicture) {
  using namespace modGraphicFunctionsLibrary;
  DistributionView view;
  view.pictureBeforeDistribution = pictureBeforeDistribution;
  if (PictureContentIsACDF(content)) {
    view.content = pictureBeforeDistribution;
    view.cdfChecked = false;
    return view;
  }
  if (PictureContentIsAHistogram(content)) {
    // No cumulative distribution belongs to the histogram of content 4, so the press
    // changes nothing rather than ticking a view that is not shown.
    if (content != kDataHistogram && content != kEstimateHistogram) {
      view.changes = false;
      view.content = content;
      return view;
    }
    view.content = content == kDataHistogram ? kDataCDF : kEstimateCDF;
  } else {
    view.pictureBeforeDistribution = content;
    view.content = ShowsTheData(content, isDataPicture) ? kDataCDF : kEstimateCDF;
  }
  view.cdfChecked = true;
  view.histogramChecked = false;
  return view;
}

} // namespace statisticsmenu
