#pragma once
// The description of one x-y graph while it is set up and drawn: variograms, correlation
// models, histograms, cumulative distributions, cost and density curves. It holds the
// drawing target, the title and axis format sets of the picture content, the lines with
// their points, styles and legend names, the plot limits and the record's own coordinate
// system, and the four transforms between values and picture coordinates. It draws
// nothing itself.
//
// Lines are numbered from 1 to NumberOfLines and points from 1 to a line's NumberOfValues;
// index 0 exists and is never used. Assigning NumberOfLines re-creates every line array,
// and assigning a line's NumberOfValues re-creates the point arrays of all lines: fillers
// set the counts first and the points afterwards. An index outside the arrays, or any array
// access before NumberOfLines is first assigned, raises 9.
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class clsAxisFormats;
class clsTitles;
namespace forms {
class Canvas;
}

class clsGraphStructure {
public:
  // Value at the horizontal picture coordinate p, clamped to the plot limits.
  double BackTransformXUnderScaleToUnity(double p) const;
  // Horizontal picture coordinate of x, clamped to the plot area.
  double TransformXUnderScaleToUnity(double x) const;
  double TransformYUnderScaleToUnity(double y) const;
  double BackTransformYUnderScaleToUnity(double p) const;

  double HorizontalTickMarkPercentSize = 0.016;
  bool ScaleToUnity = false;
  double VerticalTickMarkPercentSize = 0.016;
  long NumberOfTickMarks = 5;
  double SpacingPercentBetweenMainTitleAndPicture = 0.1;
  double SpacingPercentBetweenXTitleAndXAxis = 0.016;
  double SpacingPercentBetweenYTitleAndYAxis = 0.016;
  // A control on the drawing surface whose width sets the size of point markers.
  QPointer<QObject> ReferenceObject;
  std::shared_ptr<clsTitles> TitleInformation;
  std::shared_ptr<clsAxisFormats> AxisFormat;
  double Bottom = 0, Right = 0, Left = 0, Top = 0;
  double HorizontalPlotMaximum = 0, VerticalPlotMaximum = 0, VerticalPlotMinimum = 0,
         HorizontalPlotMinimum = 0;
  double XAxisVerticalPosition = 0;
  double LegendHorizontalPosition = 0;
  double XLocationOfMaximumXValue = 0, XLocationOfMinimumXValue = 0;
  double YAxisHorizontalPosition = 0;
  std::string LegendFontName;
  long LegendFontSize = 0;
  bool LegendFontBold = false, LegendFontItalic = false;
  // The number format of legend values (not a font).
  std::string LegendFontType;
  double YLocationOfMaximumYValue = 0, YLocationOfMinimumYValue = 0;
  std::string YTitleFontType, XTitleFontType;
  bool XTitleFontItalic = false, YTitleFontItalic = false, YTitleFontBold = false, XTitleFontBold = false;
  long XTitleFontSize = 0, YTitleFontSize = 0;
  std::string YTitleFontName, XTitleFontName;
  std::string TitleFontName;
  long TitleFontSize = 0;
  bool TitleFontBold = false, TitleFontItalic = false;
  std::string TitleFontType;
  double TitleVerticalPosition = 0, TitleHorizontalPosition = 0;
  std::string Maintitle, YAxisTitle, XAxisTitle;
  double XAxisTitleVerticalPosition = 0, YAxisTitleVerticalPosition = 0, XAxisTitleHorizontalPosition = 0,
         YAxisTitleHorizontalPosition = 0;
  // The number formats of the tick labels (not fonts).
  std::string YAxisFontType, XAxisFontType;
  bool XAxisFontItalic = false, YAxisFontItalic = false, YAxisFontBold = false, XAxisFontBold = false;
  long XAxisFontSize = 0, YAxisFontSize = 0;
  std::string YAxisFontName, XAxisFontName;
  bool CreateLegend = false;
  QPointer<QObject> TheStatusBar;
  QPointer<QObject> TheForm;
  QPointer<QObject> SourcePictureBox;
  double ScaleWidth = 0, Scaletop = 0, ScaleLeft = 0, ScaleHeight = 0;
  double PictureContent = 0;
  // The drawing surface (a picture box, an image or the printer), owned by its window.
  forms::Canvas *PictureBox = nullptr;
  long PaperStyle = 0;

  long NumberOfLines() const { return mNumberOfLines; }
  void setNumberOfLines(long n);
  long NumberOfValues(long i) const;
  void setNumberOfValues(long i, long m);
  long LineType(long i) const { return At(mLineType, i); }
  void setLineType(long i, long value) { At(mLineType, i) = value; }
  long LineStyle(long i) const { return At(mLineStyle, i); }
  void setLineStyle(long i, long value) { At(mLineStyle, i) = value; }
  long LineWidth(long i) const { return At(mLineWidth, i); }
  void setLineWidth(long i, long value) { At(mLineWidth, i) = value; }
  long color(long i) const { return At(mColor, i); }
  void setcolor(long i, long value) { At(mColor, i) = value; }
  const std::string &LegendName(long i) const { return At(mLegendName, i); }
  void setLegendName(long i, const std::string &value) { At(mLegendName, i) = value; }
  double XValues(long i, long j) const { return mXValues[PointIndex(i, j)]; }
  void setXValues(long i, long j, double value) { mXValues[PointIndex(i, j)] = value; }
  double YValues(long i, long j) const { return mYValues[PointIndex(i, j)]; }
  void setYValues(long i, long j, double value) { mYValues[PointIndex(i, j)] = value; }
  // Point texts are few (variogram pair counts); they are kept only where one was set.
  std::string PointText(long i, long j) const;
  void setPointText(long i, long j, const std::string &value);
  // The number of sample pairs behind a variogram point, kept whether or not its text shows it
  // (0 where none was set).
  long PairCount(long i, long j) const;
  void setPairCount(long i, long j, long pairs);

private:
  template <class T> static T &At(std::vector<T> &v, long i) {
    CheckLine(static_cast<long>(v.size()), i);
    return v[static_cast<size_t>(i)];
  }
  template <class T> static const T &At(const std::vector<T> &v, long i) {
    CheckLine(static_cast<long>(v.size()), i);
    return v[static_cast<size_t>(i)];
  }
  // Raises 9 for an index outside 0..size-1.
  static void CheckLine(long size, long i);
  size_t PointIndex(long i, long j) const;
  void RecreatePoints();

  long mNumberOfLines = 0;
  bool mLinesCreated = false;
  long mLargestPointCount = 0;
  std::vector<long> mLineType, mLineStyle, mColor, mNumberOfValues, mLineWidth;
  std::vector<std::string> mLegendName;
  std::vector<double> mXValues, mYValues; // (lines + 1) x (largest count + 1), by line
  std::unordered_map<size_t, std::string> mPointText;
  std::unordered_map<size_t, long> mPairCount;
};
