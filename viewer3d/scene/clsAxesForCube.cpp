/*
 * Builds the twelve axes of the cube and keeps their ranges, titles, colour and number options in
 * step. A new box comes in through SetThingsUpUsingClsCube, which has upDateAxes place and range
 * the axes and updateAxesNonMinMaxToDefault size their letters from the new lengths. Most option
 * setters for a dimension go through setOnFourEdges, which reaches the axes by getAxis and raises
 * DrawingNumbersOptionsChanged at most once per call. Saving and loading share saveOrLoad, which
 * gives the axes their own key prefixes before it hands them the saver.
 */
#include "viewer3d/scene/clsAxesForCube.h"

#include "platform/vbrt/RtError.h"
#include "viewer3d/scene/ColorArray.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/util/modOpenGLUtilities.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel {

namespace {
constexpr const char *kDefaultTitles[3] = {"Easting", "Northing", "Depth"};

// Per dimension and edge: the base corner as (x at max, y at max, z at max) and the side
// the labels go on, so that every axis puts its numbers outside the cube.
struct EdgeLayout {
  bool xMax, yMax, zMax;
  long side;
};
// The flag for the dimension an axis runs along is false throughout its row, so the axis starts at
// the minimum and runs towards the maximum. Row 2, edge 4 is {true, false, true, 1}: that northing
// axis starts at (xMax, yMin, zMax).
constexpr EdgeLayout kEdges[3][4] = {
    {{false, false, false, 1}, {false, true, false, 0}, {false, false, true, 1}, {false, true, true, 0}},
    {{false, false, false, 0}, {true, false, false, 1}, {false, false, true, 0}, {true, false, true, 1}},
    {{false, false, false, 1}, {true, false, false, 1}, {false, true, false, 0}, {true, true, false, 0}},
};

// Stops a bad dimension before it can become an array index; callers count from 1, the arrays from
// 0.
void RequireDimension(int dimension) {
  if (dimension < 1 || dimension > 3)
    vbrt::Raise(9);
}
} // namespace

// The axes must exist before titles, colour or defaults are set, since those calls reach into
// them. No callback can be in place yet, so nothing is announced from here.
clsAxesForCube::clsAxesForCube() : mDisplayMapID(mDisplayMapNumber.first()) {
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 4; ++j) {
      auto axis = std::make_unique<clsaxis>();
      axis->setbDrawTitleOnBothSidesWithCulling(true);
      axis->setbMoveWithViewPoint(true);
      // Depth axes start without the numbers at their two ends; setIncludeNumberonAxisAtZMin and
      // setIncludeNumberonAxisAtZMax can bring them back.
      if (i == 3) {
        axis->setbDrawTopNumberonAxis(false);
        axis->setbDrawBottomNumberonAxis(false);
      }
      mAxes[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] = std::move(axis);
    }
    // Runs after the inner loop, because SetAxisTitle writes to the four axes of this dimension.
    // The stored titles start out empty, so the defaults count as new and are passed on.
    SetAxisTitle(i, kDefaultTitles[i - 1]);
  }
  SetColor(0, 0, 0, 1);
  updateAxesNonMinMaxToDefault();
  setNorthArrow(std::make_shared<clsNorthArrow>());
  mShowNorthArrow = true;
}

// The test is needed because calling an empty std::function throws std::bad_function_call.
void clsAxesForCube::announceNumbers() {
  if (DrawingNumbersOptionsChanged)
    DrawingNumbersOptionsChanged(*this);
}

// The setter stores the value on one axis and returns whether that changed anything. A bad
// dimension raises 9 at the first getAxis, before an axis is touched.
template <class Setter> void clsAxesForCube::setOnFourEdges(int dimension, Setter setter) {
  bool changed = false;
  // The setter must stay to the left of ||: with changed first, short-circuiting would skip the
  // remaining edges after the first change.
  for (int j = 1; j <= 4; ++j)
    changed = setter(getAxis(dimension, j)) || changed;
  if (changed)
    announceNumbers();
}

// Gives each axis a prefix of its own, so that the twelve do not overwrite one another's saved
// values. With the prefix P, dimension 2 and edge 3 get P_Axis_2_3.
void clsAxesForCube::setUpForLoadSave(const std::string &prefix) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j)
      getAxis(i, j).setExtraPrefixForNextSaveLoad(prefix + "_Axis_" + std::to_string(i) + "_" +
                                                  std::to_string(j));
}

// Takes a share in the arrow, which must not be null, as its callback is set at once. The callback
// holds the address of this object, so the arrow must not report changes after this object is
// gone.
void clsAxesForCube::setNorthArrow(std::shared_ptr<clsNorthArrow> arrow) {
  mNorthArrow = std::move(arrow);
  mNorthArrow->propertyValueChanged = [this](clsNorthArrow &) {
    if (NorthArrowOptionsChanged)
      NorthArrowOptionsChanged(*this);
  };
}

std::string clsAxesForCube::getAxisTitle(int dimension) const {
  return dimension >= 1 && dimension <= 3 ? mTitles[static_cast<size_t>(dimension - 1)] : std::string();
}

void clsAxesForCube::SetAxisTitle(int dimension, const std::string &title) {
  if (dimension < 1 || dimension > 3 || mTitles[static_cast<size_t>(dimension - 1)] == title)
    return;
  mTitles[static_cast<size_t>(dimension - 1)] = title;
  for (int j = 1; j <= 4; ++j)
    getAxis(dimension, j).setStrTitleforAxis(title);
}

void clsAxesForCube::setbShowNorthArrow(bool value) {
  if (value == mShowNorthArrow)
    return;
  mShowNorthArrow = value;
  announceNumbers();
}

// When the restriction is lifted, the number switches are set to what was last drawn, so the next
// picture starts from the edges that were showing numbers. Turning it on changes no axis here; the
// next SpitOutOpenGLCode picks the closest edges.
void clsAxesForCube::setbShowClosestAxesOnlyDoNotRaiseEvent(bool value) {
  if (value == mShowClosestOnly)
    return;
  mShowClosestOnly = value;
  if (!value)
    UpdateDrawNumbersBasedonDrawnLastTime();
}

void clsAxesForCube::setbShowClosestAxesOnly(bool value) {
  if (value == mShowClosestOnly)
    return;
  // The state is complete before announceNumbers runs, so a listener that reads the options back
  // sees the new ones.
  setbShowClosestAxesOnlyDoNotRaiseEvent(value);
  announceNumbers();
}

// Dimension 3, edge 4 is mAxes[2][3]. The method is const yet returns an axis that can be changed,
// because constness does not pass through unique_ptr.
clsaxis &clsAxesForCube::getAxis(int dimension, int edge) const {
  RequireDimension(dimension);
  if (edge < 1 || edge > 4)
    vbrt::Raise(9);
  return *mAxes[static_cast<size_t>(dimension - 1)][static_cast<size_t>(edge - 1)];
}

clsaxis *clsAxesForCube::GetMemberbyOpenGLName_ReturnNothingIfNotThere(long name) const {
  for (const auto &dimension : mAxes)
    for (const auto &axis : dimension)
      if (axis->CurrentNameforOpenGLSelection() == name)
        return axis.get();
  return nullptr;
}

// Reads the six present limits, replaces one and lays the axes out afresh. The false passed to
// upDateAxes keeps label sides, number switches and letter sizes as they are.
void clsAxesForCube::setAxisMinimumOrMaximum(int dimension, double value, bool maximum) {
  RequireDimension(dimension);
  std::array<double, 6> limits{xMinimum(), xMaximum(), yMinimum(), yMaximum(), zMinimum(), zMaximum()};
  // The limits lie in pairs of minimum and maximum: for the northing maximum the index is 2 * (2 -
  // 1) + 1 = 3, the place of yMaximum().
  limits[static_cast<size_t>(2 * (dimension - 1) + (maximum ? 1 : 0))] = value;
  upDateAxes(limits[0], limits[1], limits[2], limits[3], limits[4], limits[5], false);
  announceNumbers();
}

void clsAxesForCube::setAxisMinimum(int dimension, double value) {
  setAxisMinimumOrMaximum(dimension, value, false);
}

void clsAxesForCube::setAxisMaximum(int dimension, double value) {
  setAxisMinimumOrMaximum(dimension, value, true);
}

void clsAxesForCube::setIncludeNumberonAxisAtZMin(int dimension, bool include) {
  setOnFourEdges(dimension, [&](clsaxis &axis) {
    // Compared before the write; afterwards the two would agree and no change would be reported.
    const bool changed = axis.bDrawBottomNumberonAxis() != include;
    axis.setbDrawBottomNumberonAxis(include);
    return changed;
  });
}

void clsAxesForCube::setIncludeNumberonAxisAtZMax(int dimension, bool include) {
  setOnFourEdges(dimension, [&](clsaxis &axis) {
    const bool changed = axis.bDrawTopNumberonAxis() != include;
    axis.setbDrawTopNumberonAxis(include);
    return changed;
  });
}

bool clsAxesForCube::getIncludeNumberonAxisAtZMin(int dimension) const {
  for (int j = 1; j <= 4; ++j)
    if (getAxis(dimension, j).bDrawBottomNumberonAxis())
      return true;
  return false;
}

bool clsAxesForCube::getIncludeNumberonAxisAtZMax(int dimension) const {
  return getAxis(dimension, 1).bDrawTopNumberonAxis();
}

void clsAxesForCube::setAxisMemberInclude(int dimension, int edge, bool include) {
  clsaxis &axis = getAxis(dimension, edge);
  const bool before = axis.bDrawNumbers();
  axis.setbDrawNumbers(include);
  if (include && !axis.bNumbersDrawnLastTime() && mShowClosestOnly)
    setbShowClosestAxesOnly(false);
  if (axis.bDrawNumbers() != before)
    announceNumbers();
}

void clsAxesForCube::setAxisNumberTicks(int dimension, long ticks) {
  setOnFourEdges(dimension, [&](clsaxis &axis) {
    const bool changed = axis.NumberofTickMarks() != ticks;
    axis.setNumberofTickMarks(ticks);
    return changed;
  });
}

// Copies the record of the last draw into the switches, so an edge whose numbers were not drawn
// loses them. Raises no event itself.
void clsAxesForCube::UpdateDrawNumbersBasedonDrawnLastTime() {
  for (const auto &dimension : mAxes)
    for (const auto &axis : dimension)
      axis->setbDrawNumbers(axis->bNumbersDrawnLastTime());
}

void clsAxesForCube::EnableorDisableDrawingNumbers(int dimension, bool enable) {
  setOnFourEdges(dimension, [&](clsaxis &axis) {
    const bool changed = axis.bDrawNumbers() != enable;
    axis.setbDrawNumbers(enable);
    return changed;
  });
}

bool clsAxesForCube::bIsDrawingNumbers(int dimension) const {
  for (int j = 1; j <= 4; ++j)
    if (getAxis(dimension, j).bDrawNumbers())
      return true;
  return false;
}

void clsAxesForCube::SetColorofSubAxes() {
  for (const auto &dimension : mAxes)
    for (const auto &axis : dimension)
      axis->SetColor(mColor[1], mColor[2], mColor[3], mAlpha);
}

double clsAxesForCube::ColorArray(int index) const {
  return ColorEntry(mColor, index);
}

// Changes the stored colour alone; the axes take it over at the next SetColorofSubAxes.
void clsAxesForCube::setColorArray(int index, double value) {
  ColorEntry(mColor, index) = value;
}

void clsAxesForCube::SetThingsUpUsingClsCube(const clsCube *cube, bool) {
  if (!cube)
    return;
  const double x0 = cube->MinimumXValue(), x1 = cube->MaximumXValue();
  const double y0 = cube->MinimumYValue(), y1 = cube->MaximumYValue();
  const double z0 = cube->MinimumZValue(), z1 = cube->MaximumZValue();
  // Passing true also resets label sides, number switches and letter sizes, since a new box brings
  // new axis lengths.
  upDateAxes(x0, x1, y0, y1, z0, z1, true);
  // Puts the arrow a tenth of the box's extent beyond its maximum corner: with x from 0 to 200 its
  // x is 200 + 0.1 * 200 = 220.
  mNorthArrow->setValues(modUtilities::Max(x0, x1) + 0.1 * std::abs(x0 - x1),
                         modUtilities::Max(y0, y1) + 0.1 * std::abs(y0 - y1),
                         modUtilities::Max(z0, z1) + 0.1 * std::abs(z0 - z1), 0.15 * std::abs(y0 - y1));
}

// Gives the four edges of a dimension one and the same range, which is why the range getters can
// read edge 1 alone.
void clsAxesForCube::upDateAxes(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax,
                                bool bUpdateNonMinMaxToDefault) {
  const double low[3] = {xMin, yMin, zMin}, high[3] = {xMax, yMax, zMax};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      const EdgeLayout &edge = kEdges[i][j];
      clsaxis &axis = getAxis(i + 1, j + 1);
      axis.basePoint().SendValues(edge.xMax ? xMax : xMin, edge.yMax ? yMax : yMin, edge.zMax ? zMax : zMin);
      // The second point is built from the base point, so the base has to be moved first. It lies
      // one unit further along the axis: a northing axis based at (5, 0, 2) gets (5, 1, 2), which
      // leaves it a direction even when minimum and maximum are equal.
      const cls3dPoint &base = axis.basePoint();
      axis.setBasePoint_Two_GivesCoincidentLineforAxis(std::make_shared<cls3dPoint>(
          base.Clone().TranslatedPoint(i == 0 ? 1 : 0, i == 1 ? 1 : 0, i == 2 ? 1 : 0)));
      axis.setMinimum(low[i]);
      axis.setMaximum(high[i]);
    }
  if (bUpdateNonMinMaxToDefault)
    updateAxesNonMinMaxToDefault();
}

// Leaves ranges, base points, colour and tick counts alone. It needs the ranges in place, because
// the letter size comes from the length of the axis.
void clsAxesForCube::updateAxesNonMinMaxToDefault() {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      clsaxis &axis = getAxis(i + 1, j + 1);
      axis.setEnmWhichSideAxisLabelIsOn(kEdges[i][j].side);
      // The two far edges of x and y, and every z edge, show their numbers again.
      if (i == 2 || j >= 2)
        axis.setbDrawNumbers(true);
      // The far y edge at the top keeps the sides it has.
      if (!(i == 1 && j == 3)) {
        axis.setbDrawFirstSide(true);
        axis.setbDrawSecondSide(true);
      }
      if (i == 2) {
        axis.setbIgnore_Y_ViewPointCorrection(true);
        axis.setbIgnoreViewPointCorrection(true);
      }
      // A tick count below 1 (a saved view can hold 0) sizes the letters as 5 ticks would.
      const long ticks = axis.NumberofTickMarks() < 1 ? 5 : axis.NumberofTickMarks();
      // A letter is half as high as one tick's share of the length: length 100 with 5 ticks gives
      // 100 / (2 * 5) = 10.
      axis.setLetterHeight(axis.LengthofAxis() / (2.0 * static_cast<double>(ticks)));
      axis.setLetterWidth(axis.LetterHeight());
    }
}

void clsAxesForCube::SetColor(double red, double green, double blue, double alpha) {
  mColor[1] = red;
  mColor[2] = green;
  mColor[3] = blue;
  mAlpha = alpha;
  SetColorofSubAxes();
}

// Replaces red, green and blue and keeps the present alpha.
void clsAxesForCube::SetColorPassLongColor(long colour) {
  SetColor(modColorUtilities::getRedFraction(colour), modColorUtilities::getGreenFraction(colour),
           modColorUtilities::getBlueFraction(colour), mAlpha);
}

void clsAxesForCube::saveProperties(CViewSaver &saver) {
  saveOrLoad(saver, false);
}

void clsAxesForCube::loadProperties(CViewSaver &saver) {
  saveOrLoad(saver, true);
}

// One routine for both directions keeps the keys equal for saving and loading. Changing a key or a
// default changes how views that are already saved get read.
void clsAxesForCube::saveOrLoad(CViewSaver &saver, bool load) {
  const std::string p = mPrefix + "_AXESFORCUBE";
  setUpForLoadSave(p);
  const char *titleKeys[3] = {"_XAxisTitle", "_YAxisTitle", "_ZAxisTitle"};
  // The fallbacks for loading differ from the titles the constructor sets.
  const char *titleDefaults[3] = {"X Axis", "Y Axis", "Z Axis"};
  for (size_t i = 0; i < 3; ++i) {
    if (load)
      mTitles[i] = saver.getStringValue(p + titleKeys[i], titleDefaults[i]);
    else
      saver.saveStringValue(p + titleKeys[i], mTitles[i]);
  }
  for (size_t i = 0; i < 4; ++i) {
    const std::string key = p + "_ColorArray_" + std::to_string(i);
    if (load)
      mColor[i] = saver.getDoubleValue(key, 0);
    else
      saver.saveDoubleValue(key, mColor[i]);
  }
  // Loading assigns these members directly, past the setters, so neither callback is raised for
  // them.
  if (load) {
    mAlpha = saver.getDoubleValue(p + "_Alpha_for_Transparency", 1);
    mLetterDimension = saver.getLongValue(p + "_WhichAxisToUseInDeterminingLetterHeightandWidth", 1);
    mUseLongest = saver.getBooleanValue(p + "_UseLongestAxis", false);
    mShowNorthArrow = saver.getBooleanValue(p + "_ShowNorthArrow", true);
  } else {
    saver.saveDoubleValue(p + "_Alpha_for_Transparency", mAlpha);
    saver.saveLongValue(p + "_WhichAxisToUseInDeterminingLetterHeightandWidth", mLetterDimension);
    saver.saveBooleanValue(p + "_UseLongestAxis", mUseLongest);
    saver.saveBooleanValue(p + "_ShowNorthArrow", mShowNorthArrow);
  }
  for (const auto &dimension : mAxes)
    for (const auto &axis : dimension) {
      if (load)
        axis->loadProperties(saver);
      else
        axis->saveProperties(saver);
    }
}

} // namespace oxel
