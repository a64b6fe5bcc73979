#pragma once
// One axis of the 3D scene: a segment from a base point along a direction for the length
// of its value range, with tick marks, numbers and a title in 3D text. The axes of the
// bounding cube hold twelve of them, one per cube edge.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "viewer3d/util/CViewSaver.h"
#include "viewer3d/util/cls3dPoint.h"

namespace oxel {

class clsText3DOpenGL;

class clsaxis : public ISerializable {
public:
  clsaxis();

  // Replaces the base point and keeps the direction.
  void setBasePoint_WhereStartofAxisIs(std::shared_ptr<cls3dPoint> point) { mBase = std::move(point); }
  cls3dPoint &BasePoint_WhereStartofAxisIs() const { return *mBase; }
  bool bNumbersDrawnLastTime() const { return mNumbersDrawnLastTime; }
  void setbNumbersDrawnLastTime(bool value) { mNumbersDrawnLastTime = value; }
  bool bDrawAxisLine() const { return mDrawAxisLine; }
  void setbDrawAxisLine(bool value) { mDrawAxisLine = value; }
  long CurrentNameforOpenGLSelection() const { return mName; }
  bool bDrawnLastTime() const { return mDrawnLastTime; }
  void setbDrawnLastTime(bool value) { mDrawnLastTime = value; }
  bool bIsNextClosest() const { return mIsNextClosest; }
  void setbIsNextClosest(bool value) { mIsNextClosest = value; }
  bool bIsClosest() const { return mIsClosest; }
  void setbIsClosest(bool value) { mIsClosest = value; }
  bool bDrawTopNumberonAxis() const { return mDrawTop; }
  void setbDrawTopNumberonAxis(bool value) { mDrawTop = value; }
  bool bDrawTitleOnBothSidesWithCulling() const { return mTitleBothSides; }
  void setbDrawTitleOnBothSidesWithCulling(bool value) { mTitleBothSides = value; }
  // The point Length along the direction from the base point.
  cls3dPoint endPoint() const;
  // To the nearer end of the axis.
  double DistancetoPoint_SendCoordinates(double x, double y, double z) const;
  double DistancetoAxis(const clsaxis &other) const;
  double DistancetoPoint(const cls3dPoint &point) const;
  bool bDrawBottomNumberonAxis() const { return mDrawBottom; }
  void setbDrawBottomNumberonAxis(bool value) { mDrawBottom = value; }
  bool bDrawNumbers() const { return mDrawNumbers; }
  void setbDrawNumbers(bool value) { mDrawNumbers = value; }
  bool bDrawSecondSide() const { return mDrawSecondSide; }
  void setbDrawSecondSide(bool value) { mDrawSecondSide = value; }
  bool bDrawFirstSide() const { return mDrawFirstSide; }
  void setbDrawFirstSide(bool value) { mDrawFirstSide = value; }
  bool bIgnoreViewPointCorrection() const { return mIgnoreViewPointCorrection; }
  void setbIgnoreViewPointCorrection(bool value) { mIgnoreViewPointCorrection = value; }
  double Alpha_for_Transparency() const { return mAlpha; }
  void setAlpha_for_Transparency(double alpha) { mAlpha = alpha; }
  double ColorArray(int index) const;
  void setColorArray(int index, double value);
  void SetColor(double red, double green, double blue, double alpha);
  const cls3dPoint &VectorforDeterminingRotation_CalculatedfromBasePoints() const { return mDirection; }
  void UpdateVectorforDeterminingRotation();
  cls3dPoint &BasePoint_Two_GivesCoincidentLineforAxis() const { return *mSecond; }
  void setBasePoint_Two_GivesCoincidentLineforAxis(std::shared_ptr<cls3dPoint> point);
  cls3dPoint &basePoint() const { return *mBase; }
  void setbasePoint(std::shared_ptr<cls3dPoint> point);
  double LetterWidth() const { return mLetterWidth; }
  void setLetterWidth(double value) { mLetterWidth = value; }
  double LetterHeight() const { return mLetterHeight; }
  void setLetterHeight(double value) { mLetterHeight = value; }
  double Length() const { return std::abs(mMaximum - mMinimum); }
  double Maximum() const { return mMaximum; }
  void setMaximum(double value) { mMaximum = value; }
  double Minimum() const { return mMinimum; }
  void setMinimum(double value) { mMinimum = value; }
  double LengthofAxis() const { return Length(); }
  long NumberofTickMarks() const { return mTicks; }
  void setNumberofTickMarks(long ticks) { mTicks = ticks; }
  long enmWhichSideAxisLabelIsOn() const { return mSide; }
  void setEnmWhichSideAxisLabelIsOn(long side) { mSide = side; }
  bool bMoveWithViewPoint() const { return mMoveWithViewPoint; }
  void setbMoveWithViewPoint(bool value) { mMoveWithViewPoint = value; }
  bool bIgnore_Y_ViewPointCorrection() const { return mIgnoreYCorrection; }
  void setbIgnore_Y_ViewPointCorrection(bool value) { mIgnoreYCorrection = value; }
  std::string strTitleforAxis() const { return mTitle; }
  void setStrTitleforAxis(const std::string &title) { mTitle = title; }
  const cls3dPoint &ViewPointInAxisFrame() const { return mViewPointInAxisFrame; }

  // A tick mark: its distance from the base point and its number's text.
  struct Tick {
    double position;
    std::string text;
  };
  // The ticks a draw shows (subject to the end flags): the range in N - 1 equal steps, a
  // single tick at Minimum for one tick mark. A count below 1 becomes 5 for good. Fewer
  // ticks are drawn where N would put their numbers closer than `minimumSpacing` along the
  // axis (on top of each other; 0: no limit), down to the one at Minimum; of the counts that
  // keep that spacing, the one showing the most numbers is taken. Each number stands
  // for its tick's position: written in the pattern where it shows the position, else as a
  // plain number (512250 rather than 5.12E+5; the decimals the positions take, six at
  // most), else in the pattern with the digits that tell neighbouring ticks apart; the
  // pattern used is given in `formatUsed`. An end whose number is left out (the end flags)
  // and where another axis prints its number (endsMetByNumbers) shows no number of a tick
  // nearer to it than `endClearance` either.
  std::vector<Tick> Ticks(bool negate, const std::string &numberFormat, double minimumSpacing = 0,
                          std::string *formatUsed = nullptr, double endClearance = 0);
  // Whether another axis prints a number where this one starts (its base point) and where it
  // ends; both, unless the drawing of the axes says otherwise.
  void setEndsMetByNumbers(bool base, bool end) { mEndsMet = {base, end}; }
  // Where the title starts along the axis, in the axis's units, for a title of `titleLength`
  // with `clearance` kept from the ends met by other axes' numbers (those whose own number
  // is left out): centred in the room between them where it fits there; else running from
  // the one met end's clearance away from that end; else centred on the axis.
  double TitleStart(double titleLength, double clearance) const;

  // Draws the axis into the current context (matrices and attributes left as found).
  void SpitOutOpenGLCode(clsText3DOpenGL &text, int viewpointXPixels, int viewpointYPixels, bool negate,
                         double tickLength, const std::string &numberFormat, double letterHeight,
                         double letterWidth, double unscaleHeight, double unscaleWidth, bool selectionMode);

  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

private:
  void saveOrLoad(CViewSaver &saver, bool load);
  // Which of n ticks over the range show their number (the end flags, the clearance).
  std::vector<long> shownTicks(long n, double range, double endClearance) const;
  void drawTitle(clsText3DOpenGL &text, double lw, double lh, double zScale, double titleOffset,
                 double clearance) const;
  void drawNumber(clsText3DOpenGL &text, const Tick &tick, double t, double lw, double lh, double zScale,
                  double h0) const;

  std::string mTitle = "No title specified for this axis";
  long mName;
  std::array<double, 4> mColor{0, 0, 0, 0};
  double mAlpha = 1;
  long mSide = 1;
  double mMinimum = 0, mMaximum = 2000;
  long mTicks = 5;
  double mLetterHeight = 100, mLetterWidth = 100;
  std::shared_ptr<cls3dPoint> mBase, mSecond;
  cls3dPoint mDirection;
  cls3dPoint mViewPointInAxisFrame;
  bool mDrawNumbers = true, mDrawBottom = true, mDrawTop = true, mDrawFirstSide = true,
       mDrawSecondSide = true;
  bool mTitleBothSides = false, mMoveWithViewPoint = true, mIgnoreViewPointCorrection = false;
  bool mIgnoreYCorrection = false, mNumbersDrawnLastTime = true, mDrawnLastTime = false, mIsClosest = false;
  bool mIsNextClosest = false, mDrawAxisLine = true;
  std::array<bool, 2> mEndsMet{true, true};
  std::string mPrefix;
};

} // namespace oxel
