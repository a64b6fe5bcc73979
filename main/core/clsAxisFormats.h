#pragma once
// The axis format set of one picture content (or of a stored result, keyed by its name):
// fonts, positions and number formats of the legend labels and of the x, y and z axes. The
// legend's number format may differ by analysis basis.
#include <memory>
#include <optional>
#include <string>

#include "main/core/FormatSetCollection.h"
#include "main/core/clsGraphicalViews.h"
#include "main/core/clsPrimaryTitles.h"

class clsAxisFormats {
public:
  const std::string &Key() const { return mvarKey; }
  void setKey(const std::string &value) { mvarKey = value; }

  clsPrimaryTitles &LegendNumberFormat() { return mvarLegendNumberFormat; }
  const clsPrimaryTitles &LegendNumberFormat() const { return mvarLegendNumberFormat; }
  clsGraphicalViews &XAxisXPosition() { return mvarXAxisXPosition; }
  const clsGraphicalViews &XAxisXPosition() const { return mvarXAxisXPosition; }
  clsGraphicalViews &XAxisYPosition() { return mvarXAxisYPosition; }
  const clsGraphicalViews &XAxisYPosition() const { return mvarXAxisYPosition; }
  clsGraphicalViews &YAxisXPosition() { return mvarYAxisXPosition; }
  const clsGraphicalViews &YAxisXPosition() const { return mvarYAxisXPosition; }
  clsGraphicalViews &YAxisYPosition() { return mvarYAxisYPosition; }
  const clsGraphicalViews &YAxisYPosition() const { return mvarYAxisYPosition; }
  clsGraphicalViews &ZAxisXPosition() { return mvarZAxisXPosition; }
  const clsGraphicalViews &ZAxisXPosition() const { return mvarZAxisXPosition; }
  clsGraphicalViews &ZAxisYPosition() { return mvarZAxisYPosition; }
  const clsGraphicalViews &ZAxisYPosition() const { return mvarZAxisYPosition; }

  std::string XAxisNumberFormat, YAxisNumberFormat, ZAxisNumberFormat;
  std::string LegendAxisFontName, XAxisFontName, YAxisFontName, ZAxisFontName;
  long LegendAxisFontSize = 0, XAxisFontSize = 0, YAxisFontSize = 0, ZAxisFontSize = 0;
  bool LegendAxisFontBold = false, LegendAxisFontItalic = false;
  bool XAxisFontBold = false, XAxisFontItalic = false;
  bool YAxisFontBold = false, YAxisFontItalic = false;
  bool ZAxisFontBold = false, ZAxisFontItalic = false;
  double LegendAxisXPosition = 0, LegendAxisYPosition = 0;
  bool LegendAxisIsAnalysisDependent = false;
  // The number format the legend of the map last drawn with this set printed in (nothing
  // until a map is drawn with it): a copy kept for the results gallery prints its legend so,
  // whatever analysis is chosen when it is shown again.
  std::optional<std::string> ResultsGalleryLegendNumberFormat;
  // Every variant of the legend's number format becomes that format; a set that no map was
  // drawn with keeps its own.
  void ApplyResultsGalleryLegendNumberFormat();

  // An independent copy of what the pictures read: the key, the legend's font, positions
  // and number formats, the x and y axes' fonts, number formats and graph and plan-view
  // positions, and the z axis's plan-view positions. The z axis's font and number format and
  // the positions in the vertical sections stay as in a new set.
  std::shared_ptr<clsAxisFormats> Clone() const;

private:
  std::string mvarKey;
  clsPrimaryTitles mvarLegendNumberFormat;
  clsGraphicalViews mvarXAxisXPosition, mvarXAxisYPosition, mvarYAxisXPosition, mvarYAxisYPosition,
      mvarZAxisXPosition, mvarZAxisYPosition;
};

class colAxisFormats : public FormatSetCollection<clsAxisFormats> {};
