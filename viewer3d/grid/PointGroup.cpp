/*
 * Holds a group's points in one list and draws them through an OpenGL display list that is rebuilt
 * only when marked stale. Two maps, one by case-folded name and one by selection number, hold
 * iterators into that list, so adding and removing must keep all three in step. Single points,
 * array adds and edited points all go through addPoint, then store, which drops any point of the
 * same name first. Changes to the points clear mListCurrent, and the next visible draw compiles
 * the list again.
 */
#include "viewer3d/grid/PointGroup.h"

#include "viewer3d/grid/CDataPoint.h"
#include "viewer3d/scene/ColorLegend.h"
#include "viewer3d/util/Oxel3DErrors.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/util/modOpenGLUtilities.h"

#include "platform/vbrt/Collection.h"

#include <GL/gl.h>

#include <algorithm>

namespace oxel {

namespace {

const char *kSource = "PointGroup";

// Saves the point attributes while a group's list is compiled and run, and closes the
// list, however the drawing ends.
class PointListGuard {
public:
  // The push comes after glNewList, and the pop before glEndList, so both are recorded in the
  // list: each later glCallList then restores the point size and smoothing by itself.
  explicit PointListGuard(GLuint list) {
    glNewList(list, GL_COMPILE_AND_EXECUTE);
    glPushAttrib(GL_POINT_BIT);
  }
  ~PointListGuard() {
    glPopAttrib();
    glEndList();
  }
  PointListGuard(const PointListGuard &) = delete;
  PointListGuard &operator=(const PointListGuard &) = delete;
};

} // namespace

PointGroup::PointGroup() : mList(mListNumber.first()) {}

// Named or not, a point takes its selection number from the shared counter. An empty name becomes
// that number as text while it is below the limit.
void PointGroup::addPoint(double X, double Y, double Z, double dValue, const std::string &pointName) {
  mListCurrent = false;
  dataPoint record;
  record.X = X;
  record.Y = Y;
  record.Z = Z;
  record.valueAtPoint = dValue;
  record.gluIntForSelection = modOpenGLUtilities::getNextPointName();
  record.Name = pointName;
  if (record.Name.empty()) {
    if (record.gluIntForSelection < modOpenGLUtilities::kPointNameLimit) {
      record.Name = std::to_string(record.gluIntForSelection);
    } else {
      // The shared selection names are used up: name the point after its place in the group
      // so it does not replace the point added before it.
      mNextUnnamed = std::max<std::int64_t>(mNextUnnamed, modOpenGLUtilities::kPointNameLimit);
      // The counter moves on past names that are taken and past each one it gives, so a name freed
      // by a removal is not handed out again.
      while (mByName.count(vbrt::FoldKey(std::to_string(mNextUnnamed))))
        ++mNextUnnamed;
      record.Name = std::to_string(mNextUnnamed++);
    }
  }
  store(std::move(record));
}

// A point stored under an existing name replaces the old one and goes to the end of the drawing
// order. The maps may keep iterators because std::list leaves them valid when other elements are
// inserted or erased; a vector here would break both maps.
void PointGroup::store(dataPoint record) {
  removePointIfThere(record.Name);
  const auto it = mPoints.insert(mPoints.end(), std::move(record));
  mByName[vbrt::FoldKey(it->Name)] = it;
  // Numbers at or above the limit do not identify one point, so such a point stays out of the
  // number map and can be found by name only.
  if (it->gluIntForSelection < modOpenGLUtilities::kPointNameLimit)
    mByNumber.emplace(it->gluIntForSelection, it);
}

// Names are compared folded, so "P1" and "p1" are one point. An unknown name changes nothing and
// leaves the display list current.
void PointGroup::removePointIfThere(const std::string &name) {
  const auto found = mByName.find(vbrt::FoldKey(name));
  if (found == mByName.end())
    return;
  const auto it = found->second;
  const auto byNumber = mByNumber.find(it->gluIntForSelection);
  // The number entry goes only if it leads to this very point; otherwise another point would lose
  // its entry.
  if (byNumber != mByNumber.end() && byNumber->second == it)
    mByNumber.erase(byNumber);
  mByName.erase(found);
  mPoints.erase(it);
  mListCurrent = false;
}

// Two removals can happen: the former name here, and in store any other point already holding the
// new name. Renaming A to B where B exists leaves a single B. The record must not be a reference
// to the stored point itself, since that one is erased before the record is read.
void PointGroup::updatePoint(const dataPoint &record, const std::string &formerName) {
  removePointIfThere(formerName);
  addPoint(record.X, record.Y, record.Z, record.valueAtPoint, record.Name);
}

// The owner is refreshed once after the whole array, not per point, and not at all when a check
// raises. The variant with include flags leaves refreshing to its caller.
void PointGroup::addPoints(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                           const VariantArray &Value, bool bTreatZAsDepth) {
  addChecked(X, Y, Z, Value, bTreatZAsDepth, nullptr);
  if (refreshOwner)
    refreshOwner();
}

void PointGroup::addPointsSpecifyInclude(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                                         const VariantArray &Value, bool bTreatZAsDepth,
                                         const VariantArrayOf<bool> &bIncludePoint) {
  addChecked(X, Y, Z, Value, bTreatZAsDepth, &bIncludePoint);
}

// All checks come before the first addPoint, so rejected arrays leave the stored points as they
// were. The dimension count is checked first because the bound comparisons assume one dimension.
void PointGroup::addChecked(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                            const VariantArray &Value, bool bTreatZAsDepth,
                            const VariantArrayOf<bool> *include) {
  mListCurrent = false;
  const std::string arrays = include ? "x,y,z,value and bInclude arrays" : "x,y,z and value arrays";
  const VariantArray *all[] = {&X, &Y, &Z, &Value};
  const bool oneDimension = std::all_of(std::begin(all), std::end(all),
                                        [](const VariantArray *a) { return a->Dimensions() == 1; }) &&
                            (!include || include->Dimensions() == 1);
  if (!oneDimension)
    Oxel3DErrors::RaiseControlError(ERR_ARRAY_HAS_WRONG_DIMENSIONS, kSource,
                                    arrays + " must have one dimension");
  auto allEqual = [&](auto bound) {
    return std::all_of(std::begin(all), std::end(all),
                       [&](const VariantArray *a) { return bound(*a) == bound(X); }) &&
           (!include || bound(*include) == bound(X));
  };
  if (!allEqual([](const auto &a) { return a.LBound(); }))
    Oxel3DErrors::RaiseControlError(ERR_INCONSISTENT_ARRAY_DIMENSIONS, kSource,
                                    arrays + " do not all have the same lower bound");
  if (!allEqual([](const auto &a) { return a.UBound(); }))
    Oxel3DErrors::RaiseControlError(ERR_INCONSISTENT_ARRAY_DIMENSIONS, kSource,
                                    arrays + " do not all have the same upper bound");
  // Points are read from index 1; arrays starting later would be read outside their bounds.
  if (X.LBound() > 1)
    Oxel3DErrors::RaiseControlError(ERR_INCONSISTENT_ARRAY_DIMENSIONS, kSource,
                                    arrays + " must start at index 0 or 1");
  // Element 0 of arrays starting at 0 is never read: bounds 0 to 3 give points "1", "2" and "3".
  // As the index is the name, a second call replaces points of the first: five points followed by
  // three leave the order 4, 5, 1, 2, 3. An index left out by its include flag keeps the point
  // already stored under that name.
  for (long i = 1; i <= X.UBound(); ++i) {
    // Read through Items(): the element access of a Boolean array would hand back a
    // reference to a temporary.
    if (include && !include->Items()[static_cast<std::size_t>(i - include->LBound())])
      continue;
    // Depths count downwards, so a depth of 12 is stored as Z = -12.
    addPoint(X(i), Y(i), bTreatZAsDepth ? -Z(i) : Z(i), Value(i), std::to_string(i));
  }
}

// Each call makes a new object, so two lookups of one point give different pointers.
// shared_from_this needs the group to be owned by a shared_ptr, as PointGroups makes it.
std::shared_ptr<CDataPoint> PointGroup::dataPointFor(const dataPoint &record) {
  auto point = std::make_shared<CDataPoint>();
  point->setFromRecord(record, shared_from_this());
  return point;
}

std::shared_ptr<CDataPoint> PointGroup::getCDataPoint(const std::string &Name) {
  const auto found = mByName.find(vbrt::FoldKey(Name));
  return found == mByName.end() ? nullptr : dataPointFor(*found->second);
}

std::shared_ptr<CDataPoint> PointGroup::getCDataPointByOpenGLName(std::int32_t name) {
  const auto found = mByNumber.find(name);
  return found == mByNumber.end() ? nullptr : dataPointFor(*found->second);
}

std::vector<std::shared_ptr<CDataPoint>> PointGroup::getAllPoints() {
  std::vector<std::shared_ptr<CDataPoint>> points{nullptr};
  for (const dataPoint &p : mPoints)
    points.push_back(dataPointFor(p));
  return points;
}

// The compiled list fixes the legend's colours, the value limits, the top elevation and the origin
// of the draw that built it. Only the view range is compared here; after a change in the others,
// forceUpdateOfDisplayListNextPaint must be called.
void PointGroup::spitOutOpenGL(const CPointRange &viewRange, ColorLegend *legend, double minimumValue,
                               double maximumValue, double topElevation,
                               const std::array<double, 3> &origin) {
  if (!mVisible)
    return;
  // This must run before the list is reused, since it both takes over the view's range and tells
  // whether points may have come in or dropped out.
  if (mRange.updateBasedOnOtherPointRange_returnsTrueIfChanged(viewRange))
    mListCurrent = false;
  if (mListCurrent) {
    glCallList(static_cast<GLuint>(mList));
    return;
  }
  mListCurrent = true;
  PointListGuard list(static_cast<GLuint>(mList));
  glPointSize(static_cast<GLfloat>(mPointSize));
  glEnable(GL_POINT_SMOOTH);
  const double top = mUseOwnTop ? mBorelineZTop : topElevation;
  for (const dataPoint &p : mPoints) {
    if (mRange.currentPointRangeOption() != CPointRange::All && !mRange.includeValue(p.valueAtPoint))
      continue;
    const long colour =
        legend ? legend->InterpretColorLegendAsColor(p.valueAtPoint, minimumValue, maximumValue) : 0;
    const double alpha =
        mTransparency ? modColorUtilities::TransparencyForValue(p.valueAtPoint, minimumValue, maximumValue)
                      : 1.0;
    glColor4f(static_cast<GLfloat>(modColorUtilities::getRedFraction(colour)),
              static_cast<GLfloat>(modColorUtilities::getGreenFraction(colour)),
              static_cast<GLfloat>(modColorUtilities::getBlueFraction(colour)), static_cast<GLfloat>(alpha));
    // In selection mode glLoadName needs a name already on the stack, so the caller must have
    // pushed one. Names cannot change between glBegin and glEnd, which is why every point has its
    // own pair.
    glLoadName(static_cast<GLuint>(p.gluIntForSelection));
    glPushName(static_cast<GLuint>(p.gluIntForSelection));
    // The origin is subtracted in double before narrowing: near 500000 a float steps by about
    // 0.03, so 500000.123 less an origin of 500000 keeps its 0.123 only in this order.
    const auto x = static_cast<GLfloat>(p.X - origin[0]), y = static_cast<GLfloat>(p.Y - origin[1]);
    glBegin(GL_POINTS);
    glVertex3f(x, y, static_cast<GLfloat>(p.Z - origin[2]));
    glEnd();
    // The boreline is drawn while the point's name is still pushed, so a click on the line finds
    // the point too.
    if (mBorelines) {
      glBegin(GL_LINES);
      glVertex3f(x, y, static_cast<GLfloat>(p.Z - origin[2]));
      glVertex3f(x, y, static_cast<GLfloat>(top - origin[2]));
      glEnd();
    }
    glPopName();
  }
}

// Prefix "View" and group "North Pit" give "View_PointGroup_North_Pit". The prefix has to be set
// before saving or loading.
std::string PointGroup::keyStem() const {
  std::string name = mName;
  std::replace(name.begin(), name.end(), ' ', '_');
  return mPrefix + "_PointGroup_" + name;
}

void PointGroup::saveProperties(CViewSaver &saver) {
  const std::string stem = keyStem();
  saver.saveBooleanValue(stem + "_Display", mVisible);
  saver.saveLongValue(stem + "_PointSize_Pixels", mPointSize);
  saver.saveBooleanValue(stem + "_TransparencyBasedOnValue", mTransparency);
  saver.saveBooleanValue(stem + "_Draw_Boreline", mBorelines);
  saver.saveBooleanValue(stem + "_UseMyOwnBorelineZTopNotThatPassedIn", mUseOwnTop);
  // The range gets the stem as its prefix right before each save and load, so that every group's
  // range has its own keys.
  mRange.setExtraPrefixForNextSaveLoad(stem);
  mRange.saveProperties(saver);
}

// The key endings must stay equal to those in saveProperties, or stored settings are no longer
// found.
void PointGroup::loadProperties(CViewSaver &saver) {
  const std::string stem = keyStem();
  mVisible = saver.getBooleanValue(stem + "_Display", mVisible);
  mPointSize = saver.getLongValue(stem + "_PointSize_Pixels", mPointSize);
  mTransparency = saver.getBooleanValue(stem + "_TransparencyBasedOnValue", mTransparency);
  mBorelines = saver.getBooleanValue(stem + "_Draw_Boreline", mBorelines);
  mUseOwnTop = saver.getBooleanValue(stem + "_UseMyOwnBorelineZTopNotThatPassedIn", mUseOwnTop);
  mRange.setExtraPrefixForNextSaveLoad(stem);
  mRange.loadProperties(saver);
  // The fields are assigned directly, past setDrawing, so the list has to be marked stale here.
  mListCurrent = false;
}

} // namespace oxel
