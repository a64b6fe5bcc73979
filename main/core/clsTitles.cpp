/*
 * Copies a title set member by member and turns its results gallery texts into its own titles.
 * Clone takes the gallery texts along, so ApplyResultsGalleryTitleToAllTitles can also be run on a
 * copy.
 */
#include "main/core/clsTitles.h"

namespace {

// The graph and plan-view values of a position; the vertical sections are not copied.
void CopyPlanAndGraph(const clsGraphicalViews &source, clsGraphicalViews &target) {
  target.setGeneralGraph(source.GeneralGraph());
  target.setXYView(source.XYView());
}

} // namespace

std::shared_ptr<clsTitles> clsTitles::Clone() const {
  // Starts from a new set and assigns one member at a time, so a member added to the class reaches
  // the copy only when it gets a line here.
  auto copy = std::make_shared<clsTitles>();
  copy->mvarKey = mvarKey;
  copy->ResultsGalleryMainTitle = ResultsGalleryMainTitle;
  copy->ResultsGalleryXTitle = ResultsGalleryXTitle;
  copy->ResultsGalleryYTitle = ResultsGalleryYTitle;
  copy->ResultsGalleryZTitle = ResultsGalleryZTitle;
  copy->mvarMaintitle = clsPrimaryTitles::CopyOf(mvarMaintitle);
  copy->MainTitleFontBold = MainTitleFontBold;
  copy->MainTitleFontItalic = MainTitleFontItalic;
  copy->MainTitleFontName = MainTitleFontName;
  copy->MainTitleFontSize = MainTitleFontSize;
  copy->MainTitleIsAnalysisDependent = MainTitleIsAnalysisDependent;
  copy->MainTitleXPosition = MainTitleXPosition;
  copy->MainTitleYPosition = MainTitleYPosition;
  copy->mvarXTitle = clsPrimaryTitles::CopyOf(mvarXTitle);
  copy->XTitleFontBold = XTitleFontBold;
  copy->XTitleFontItalic = XTitleFontItalic;
  copy->XTitleFontName = XTitleFontName;
  copy->XTitleFontSize = XTitleFontSize;
  copy->XTitleIsAnalysisDependent = XTitleIsAnalysisDependent;
  CopyPlanAndGraph(mvarXTitleXPosition, copy->mvarXTitleXPosition);
  CopyPlanAndGraph(mvarXTitleYPosition, copy->mvarXTitleYPosition);
  copy->mvarYTitle = clsPrimaryTitles::CopyOf(mvarYTitle);
  copy->YTitleFontBold = YTitleFontBold;
  copy->YTitleFontItalic = YTitleFontItalic;
  copy->YTitleFontName = YTitleFontName;
  copy->YTitleFontSize = YTitleFontSize;
  copy->YTitleIsAnalysisDependent = YTitleIsAnalysisDependent;
  CopyPlanAndGraph(mvarYTitleXPosition, copy->mvarYTitleXPosition);
  CopyPlanAndGraph(mvarYTitleYPosition, copy->mvarYTitleYPosition);
  return copy;
}

void clsTitles::ApplyResultsGalleryTitleToAllTitles() {
  // The dependence flag is held twice for the main, x and y titles, in this set and in the title
  // object; both are cleared so that they agree.
  MainTitleIsAnalysisDependent = false;
  mvarMaintitle.setAnalysisDependent(false);
  mvarMaintitle.setConcentrationBased(ResultsGalleryMainTitle);
  XTitleIsAnalysisDependent = false;
  mvarXTitle.setAnalysisDependent(false);
  mvarXTitle.setConcentrationBased(ResultsGalleryXTitle);
  YTitleIsAnalysisDependent = false;
  mvarYTitle.setAnalysisDependent(false);
  mvarYTitle.setConcentrationBased(ResultsGalleryYTitle);
  // Only the text is handed over: this set has no flag for the z title, and the title object's own
  // flag is left as it was.
  mvarZTitle.setConcentrationBased(ResultsGalleryZTitle);
}
