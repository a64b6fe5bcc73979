#pragma once
// The title set of one picture content (or of a stored result, keyed by its name): the
// texts of the main, x, y and z titles per analysis basis, the fonts of the main, x and y
// titles and their positions. The axis format sets live beside them under the same keys.
#include <memory>
#include <string>

#include "main/core/FormatSetCollection.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsGraphicalViews.h"
#include "main/core/clsPrimaryTitles.h"

class clsTitles {
public:
  const std::string &Key() const { return mvarKey; }
  void setKey(const std::string &value) { mvarKey = value; }

  clsPrimaryTitles &Maintitle() { return mvarMaintitle; }
  const clsPrimaryTitles &Maintitle() const { return mvarMaintitle; }
  clsPrimaryTitles &XTitle() { return mvarXTitle; }
  const clsPrimaryTitles &XTitle() const { return mvarXTitle; }
  clsPrimaryTitles &YTitle() { return mvarYTitle; }
  const clsPrimaryTitles &YTitle() const { return mvarYTitle; }
  clsPrimaryTitles &ZTitle() { return mvarZTitle; }
  const clsPrimaryTitles &ZTitle() const { return mvarZTitle; }
  clsGraphicalViews &XTitleXPosition() { return mvarXTitleXPosition; }
  const clsGraphicalViews &XTitleXPosition() const { return mvarXTitleXPosition; }
  clsGraphicalViews &XTitleYPosition() { return mvarXTitleYPosition; }
  const clsGraphicalViews &XTitleYPosition() const { return mvarXTitleYPosition; }
  clsGraphicalViews &YTitleXPosition() { return mvarYTitleXPosition; }
  const clsGraphicalViews &YTitleXPosition() const { return mvarYTitleXPosition; }
  clsGraphicalViews &YTitleYPosition() { return mvarYTitleYPosition; }
  const clsGraphicalViews &YTitleYPosition() const { return mvarYTitleYPosition; }

  std::string MainTitleFontName, XTitleFontName, YTitleFontName;
  long MainTitleFontSize = 0, XTitleFontSize = 0, YTitleFontSize = 0;
  bool MainTitleFontBold = false, XTitleFontBold = false, YTitleFontBold = false;
  bool MainTitleFontItalic = false, XTitleFontItalic = false, YTitleFontItalic = false;
  double MainTitleXPosition = 0, MainTitleYPosition = 0;
  bool MainTitleIsAnalysisDependent = false, XTitleIsAnalysisDependent = false,
       YTitleIsAnalysisDependent = false;
  // The titles as last expanded for the results gallery.
  std::string ResultsGalleryMainTitle, ResultsGalleryXTitle, ResultsGalleryYTitle, ResultsGalleryZTitle;

  // An independent copy of what the pictures read: the key, the results gallery titles, the
  // main, x and y titles with their fonts, flags and graph and plan-view positions. The z
  // title and the positions in the vertical sections stay as in a new set.
  std::shared_ptr<clsTitles> Clone() const;
  // Makes the results gallery titles the set's fixed titles, the same for every analysis;
  // the z title takes its text the way its own flag says.
  void ApplyResultsGalleryTitleToAllTitles();

private:
  std::string mvarKey;
  clsPrimaryTitles mvarMaintitle, mvarXTitle, mvarYTitle, mvarZTitle;
  clsGraphicalViews mvarXTitleXPosition, mvarXTitleYPosition, mvarYTitleXPosition, mvarYTitleYPosition;
};

class colTitles : public FormatSetCollection<clsTitles> {};
