/*
 * Gives access to the axes by dimension and edge through getAxis, or by selection name after a
 * pick. The range, tick and length getters read edge 1, which stands for its dimension because the
 * matching setters write to the four edges alike. Changed number options are reported through
 * DrawingNumbersOptionsChanged, changes inside the arrow through NorthArrowOptionsChanged. The
 * ranges should be set before SpitOutOpenGLCode, which picks the closest edges, draws, and records
 * what was drawn for later calls to use.
 */
#pragma once
// The axes along the edges of the scene's bounding cube: for each dimension (1 easting,
// 2 northing, 3 depth) one axis on each of the four cube edges running that way, and the
// scene's north arrow. Only the edge of each dimension closest to the viewer need carry
// numbers. The lights and mirrors take their box from these ranges.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "viewer3d/scene/IAxisRanges.h"
#include "viewer3d/scene/clsNorthArrow.h"
#include "viewer3d/scene/clsaxis.h"
#include "viewer3d/util/CViewSaver.h"
#include "viewer3d/util/DisplayListIDs.h"

namespace oxel {

class clsCube;
class clsText3DOpenGL;

// Cannot be copied, since the axes are held by unique_ptr. The arrow's callback points back at
// this object, which therefore has to stay at one address.
class clsAxesForCube : public ISerializable, public IAxisRanges {
public:
  clsAxesForCube();

  // Called after the change is stored; may be left empty.
  std::function<void(clsAxesForCube &)> DrawingNumbersOptionsChanged;
  // Passes on the arrow's own propertyValueChanged, which setNorthArrow takes over for this
  // purpose.
  std::function<void(clsAxesForCube &)> NorthArrowOptionsChanged;

  void setUpForLoadSave(const std::string &prefix);
  // The reference is good until setNorthArrow puts another arrow in place.
  clsNorthArrow &NorthArrow() { return *mNorthArrow; }
  void setNorthArrow(std::shared_ptr<clsNorthArrow> arrow);
  // The six IAxisRanges answers are read from the axes themselves, so there is no second copy of
  // the box to keep in step.
  double xMaximum() const override { return getAxisMaximum(1); }
  double yMaximum() const override { return getAxisMaximum(2); }
  double zMaximum() const override { return getAxisMaximum(3); }
  double xMinimum() const override { return getAxisMinimum(1); }
  double yMinimum() const override { return getAxisMinimum(2); }
  double zMinimum() const override { return getAxisMinimum(3); }
  std::string XAxisTitle() const { return mTitles[0]; }
  void setXAxisTitle(const std::string &title) { SetAxisTitle(1, title); }
  std::string YAxisTitle() const { return mTitles[1]; }
  void setYAxisTitle(const std::string &title) { SetAxisTitle(2, title); }
  std::string ZAxisTitle() const { return mTitles[2]; }
  void setZAxisTitle(const std::string &title) { SetAxisTitle(3, title); }
  // Empty for a dimension outside 1 to 3.
  std::string getAxisTitle(int dimension) const;
  // Nothing for a dimension outside 1 to 3, and nothing when the title is the present one.
  void SetAxisTitle(int dimension, const std::string &title);
  long OpenGLDisplayMapID() const { return mDisplayMapID; }
  bool bShowNorthArrow() const { return mShowNorthArrow; }
  void setbShowNorthArrow(bool value);
  // Does what setbShowClosestAxesOnly does, except for raising DrawingNumbersOptionsChanged.
  void setbShowClosestAxesOnlyDoNotRaiseEvent(bool value);
  bool bShowClosestAxesOnly() const { return mShowClosestOnly; }
  void setbShowClosestAxesOnly(bool value);
  // Dimension 1 to 3, edge 1 to 4; others raise 9.
  clsaxis &getAxis(int dimension, int edge) const;
  // Gives nullptr when no axis bears the name. The axis stays owned by this object, so the pointer
  // must not be deleted.
  clsaxis *GetMemberbyOpenGLName_ReturnNothingIfNotThere(long name) const;
  void setAxisMinimum(int dimension, double value);
  void setAxisMaximum(int dimension, double value);
  void setIncludeNumberonAxisAtZMin(int dimension, bool include);
  void setIncludeNumberonAxisAtZMax(int dimension, bool include);
  bool getIncludeNumberonAxisAtZMin(int dimension) const;
  bool getIncludeNumberonAxisAtZMax(int dimension) const;
  void setAxisMemberInclude(int dimension, int edge, bool include);
  void setAxisNumberTicks(int dimension, long ticks);
  long getAxisNumberTicks(int dimension) const { return getAxis(dimension, 1).NumberofTickMarks(); }
  double getAxisMaximum(int dimension) const { return getAxis(dimension, 1).Maximum(); }
  double getAxisMinimum(int dimension) const { return getAxis(dimension, 1).Minimum(); }
  // The length before scaling; enmWhichDimensionHasLongestAxisAfterScaling multiplies it by the
  // scale of the dimension.
  double getAxisLength(int dimension) const { return getAxis(dimension, 1).LengthofAxis(); }
  void UpdateDrawNumbersBasedonDrawnLastTime();
  void EnableorDisableDrawingNumbers(int dimension, bool enable);
  bool bIsDrawingNumbers(int dimension) const;
  void SetColorofSubAxes();
  double Alpha_for_Transparency() const { return mAlpha; }
  // The axes keep the alpha they have until the next SetColorofSubAxes, while the arrow is handed
  // mAlpha at each draw.
  void setAlpha_for_Transparency(double alpha) { mAlpha = alpha; }
  double ColorArray(int index) const;
  void setColorArray(int index, double value);
  // Slots 1 to 3 hold red, green and blue; SetColor does not write slot 0.
  const std::array<double, 4> &colour() const { return mColor; }
  // Lays the axes on the cube and the north arrow beyond it (nothing without a cube).
  void SetThingsUpUsingClsCube(const clsCube *cube, bool bDrawNoNumbersYet = false);
  // With bUpdateNonMinMaxToDefault the label sides, number switches and letter sizes are reset
  // too; pass false to keep the ones in use.
  void upDateAxes(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax,
                  bool bUpdateNonMinMaxToDefault);
  void updateAxesNonMinMaxToDefault();
  void SetColor(double red, double green, double blue, double alpha);
  void SetColorPassLongColor(long colour);
  int enmWhichAxisToUseInDeterminingLetterHeightandWidthIfNotUseLongestOptionSet() const {
    return mLetterDimension;
  }
  // Expects 1 to 3: drawing passes the value to getAxis, which raises 9 for others. It is not
  // consulted while mUseLongest is on.
  void setEnmWhichAxisToUseInDeterminingLetterHeightandWidthIfNotUseLongestOptionSet(int d) {
    mLetterDimension = d;
  }
  bool bUseLongestAxis_AfterScaling_ForLetterHeightandWidthCalculation() const { return mUseLongest; }
  void setbUseLongestAxis_AfterScaling_ForLetterHeightandWidthCalculation(bool value) { mUseLongest = value; }

  // Drawing and the closest edges.
  void SpitOutOpenGLCode(bool selectionMode, clsText3DOpenGL &text, int viewpointXPixels,
                         int viewpointYPixels, bool zValuesNegated, bool forceFontUpdateForNorthArrow,
                         const std::string &numberFormat, double scaleX, double scaleY, double scaleZ,
                         bool nextClosestForZAxis, double &letterHeightUsed, double &letterWidthUsed);
  void UpdateClosestAxestoViewpoint(int viewpointXPixels, int viewpointYPixels);
  void UpdateClosestAxestoViewpoint_SendPoint(const cls3dPoint &viewPoint);
  // Returns the closest axis and marks both it and the next closest. With setDrawNumbers false the
  // number switches stay as they are.
  clsaxis &ClsAxisClosestAxistoViewPoint_SetsClosestPropertyToo(int dimension, const cls3dPoint &viewPoint,
                                                                bool setDrawNumbers);
  // Searches the other two dimensions among the axes drawn last time; nullptr when none qualifies,
  // so the result needs a test.
  clsaxis *clsAxisClosestAxistoAxisBeingShown(const clsaxis &axis, int dimension) const;
  int enmWhichDimensionHasLongestAxisAfterScaling(double scaleX, double scaleY, double scaleZ) const;

  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  // The outer part of the saved keys; saveOrLoad appends _AXESFORCUBE to it, which keeps two sets
  // of axes apart when their prefixes differ.
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

private:
  void announceNumbers();
  // Defined in the .cpp file, so it can be instantiated there but not from other files that
  // include this header.
  template <class Setter> void setOnFourEdges(int dimension, Setter setter);
  void setAxisMinimumOrMaximum(int dimension, double value, bool maximum);
  void saveOrLoad(CViewSaver &saver, bool load);
  // Gives each depth axis the ends at which an easting or northing axis drawn with its
  // numbers meets it.
  void tellTheDepthAxesWhereNumbersMeetThem();
  void drawAxis(clsaxis &axis, int dimension, int edge, int letterDimension, bool selectionMode,
                clsText3DOpenGL &text, int vx, int vy, bool zValuesNegated, const std::string &numberFormat,
                const std::array<double, 3> &scale);

  // Indexed [dimension - 1][edge - 1]. The constructor fills it completely and no method replaces
  // an entry, so getAxis can dereference without a test.
  std::array<std::array<std::unique_ptr<clsaxis>, 4>, 3> mAxes;
  std::array<std::string, 3> mTitles;
  std::array<double, 4> mColor{0, 0, 0, 0};
  double mAlpha = 1;
  // On from the start, so the first draw already looks for the closest edges.
  bool mShowClosestOnly = true;
  // The constructor turns this on once an arrow exists to be drawn.
  bool mShowNorthArrow = false;
  int mLetterDimension = 1;
  bool mUseLongest = false;
  std::shared_ptr<clsNorthArrow> mNorthArrow;
  // Must stay above mDisplayMapID: members are initialised in the order of declaration, and the
  // constructor takes that value from this one.
  DisplayListIDs mDisplayMapNumber;
  long mDisplayMapID;
  std::string mPrefix;
};

} // namespace oxel
