#pragma once
// One cut plane painted in bands between value levels: one chair cut per level, kept under
// the level's key, the plane's centre (by which it takes its place in the back-to-front
// order), its normal and the pair of axes the image texture is laid along. The plane
// triangulation fills it; its owner finishes it (normal, outward turn, texture plane),
// draws it on every repaint and tears it down before building the next.
#include "viewer3d/grid/CChairCut.h"
#include "viewer3d/grid/ICanSpitOutOpenGL.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace oxel {

class CChairCutsForPlane : public ICanSpitOutOpenGL {
public:
  std::int32_t whichPlaneToDoTextureAgainst() const { return mTexturePlane; }
  void setWhichPlaneToDoTextureAgainst(std::int32_t plane) { mTexturePlane = plane; }
  // Raises 91 while the centre is not set.
  const CutPoint &centerOfPlane() const;
  // Also gives every chair cut the point as its mid point.
  void setCenterOfPlane(const CutPoint &point);
  void setCenterOfPlane(double x, double y, double z) { mCenter = CutPoint{x, y, z}; }
  bool hasCenter() const { return mCenter.has_value(); }

  // The level's general number text with 15 significant digits (-0 written as 0), so a level
  // computed the same way always finds its chair cut.
  static std::string getKeyForLevel(double dLevel);
  // Raises 5 for a level that has no chair cut.
  CChairCut &getChairCut(double dLevel);
  const CChairCut &getChairCut(double dLevel) const;
  void setNormalVector(double n_x, double n_y, double n_z);
  const std::optional<CutPoint> &normalPoint() const { return mNormal; }
  void fixTriangleOrderBasedOnPointOutsidePlane(const CutPoint &outside);
  // One empty chair cut per level, in the order given; a level whose key is already held
  // raises 457, the chair cuts made before it staying.
  void initializeForLevels(std::span<const double> dLevels);

  double getDistanceToCenterPoint(const CutPoint &viewPoint) const override;
  void spitOutOpenGL(const CutDrawingArguments &arguments) const override { spitOutChairCuts(arguments); }
  // The chair cuts from the lowest level to the highest.
  void spitOutChairCuts(const CutDrawingArguments &arguments) const;
  // Empties every chair cut and drops the centre and the normal.
  void tearDown();

  // The chair cuts by position (1-based, in the order of the levels given).
  std::int32_t numberLevels() const { return static_cast<std::int32_t>(mCuts.size()); }
  CChairCut &chairCutAt(std::int32_t position) { return *mCuts.at(static_cast<std::size_t>(position - 1)); }
  const CChairCut &chairCutAt(std::int32_t position) const {
    return *mCuts.at(static_cast<std::size_t>(position - 1));
  }
  // Positions of the levels from the highest down.
  const std::vector<std::int32_t> &sortedLevelIndex() const { return mSorted; }
  std::int32_t numberTriangles() const;

private:
  std::vector<std::unique_ptr<CChairCut>> mCuts;
  std::vector<double> mLevels;
  std::unordered_map<std::string, std::size_t> mByKey;
  std::vector<std::int32_t> mSorted;
  std::optional<CutPoint> mCenter;
  std::optional<CutPoint> mNormal;
  std::int32_t mTexturePlane = 0;
};

} // namespace oxel
