/*
 * Copies an axis format set member by member into a new object, and fixes the legend's number
 * format to the one last used in drawing a map. Clone carries that remembered format along, so
 * ApplyResultsGalleryLegendNumberFormat can be called on the copy afterwards without changing the
 * source.
 */
#include "main/core/clsAxisFormats.h"

// The members are listed by hand, so a new member that pictures read must be added here or the
// copy will hold its default.
std::shared_ptr<clsAxisFormats> clsAxisFormats::Clone() const {
  auto copy = std::make_shared<clsAxisFormats>();
  copy->mvarKey = mvarKey;
  copy->LegendAxisFontBold = LegendAxisFontBold;
  copy->LegendAxisFontItalic = LegendAxisFontItalic;
  copy->LegendAxisFontName = LegendAxisFontName;
  copy->LegendAxisFontSize = LegendAxisFontSize;
  copy->LegendAxisIsAnalysisDependent = LegendAxisIsAnalysisDependent;
  copy->LegendAxisXPosition = LegendAxisXPosition;
  copy->LegendAxisYPosition = LegendAxisYPosition;
  // Only the stored format is copied at this point; the gallery format does not replace it until
  // it is applied.
  copy->mvarLegendNumberFormat = clsPrimaryTitles::CopyOf(mvarLegendNumberFormat);
  copy->ResultsGalleryLegendNumberFormat = ResultsGalleryLegendNumberFormat;
  copy->XAxisFontBold = XAxisFontBold;
  copy->XAxisFontItalic = XAxisFontItalic;
  copy->XAxisFontName = XAxisFontName;
  copy->XAxisFontSize = XAxisFontSize;
  // Positions are carried over view by view, the general graph and the XY view, and not as whole
  // objects.
  copy->mvarXAxisXPosition.setGeneralGraph(mvarXAxisXPosition.GeneralGraph());
  copy->mvarXAxisYPosition.setGeneralGraph(mvarXAxisYPosition.GeneralGraph());
  copy->mvarXAxisXPosition.setXYView(mvarXAxisXPosition.XYView());
  copy->mvarXAxisYPosition.setXYView(mvarXAxisYPosition.XYView());
  copy->XAxisNumberFormat = XAxisNumberFormat;
  copy->YAxisFontBold = YAxisFontBold;
  copy->YAxisFontItalic = YAxisFontItalic;
  copy->YAxisFontName = YAxisFontName;
  copy->YAxisFontSize = YAxisFontSize;
  copy->mvarYAxisXPosition.setGeneralGraph(mvarYAxisXPosition.GeneralGraph());
  copy->mvarYAxisYPosition.setGeneralGraph(mvarYAxisYPosition.GeneralGraph());
  copy->mvarYAxisXPosition.setXYView(mvarYAxisXPosition.XYView());
  copy->mvarYAxisYPosition.setXYView(mvarYAxisYPosition.XYView());
  copy->YAxisNumberFormat = YAxisNumberFormat;
  // Of the z axis, just the XY view positions are copied.
  copy->mvarZAxisXPosition.setXYView(mvarZAxisXPosition.XYView());
  copy->mvarZAxisYPosition.setXYView(mvarZAxisYPosition.XYView());
  return copy;
}

void clsAxisFormats::ApplyResultsGalleryLegendNumberFormat() {
  // An empty optional means that no map was drawn with this set, so its own format stays.
  if (!ResultsGalleryLegendNumberFormat)
    return;
  // With the analysis dependence off, the one format set on the next line serves whichever
  // analysis is chosen.
  mvarLegendNumberFormat.setAnalysisDependent(false);
  mvarLegendNumberFormat.setConcentrationBased(*ResultsGalleryLegendNumberFormat);
}
