/*
 * Keeps one chair cut per level of a plane and draws them from the lowest level up. mCuts, mLevels
 * and the indices in mByKey run in step, in the order the levels were given, while mSorted holds
 * 1-based positions for drawing. Levels come first, then normal and centre, which are passed on
 * only to cuts that already exist.
 */
#include "viewer3d/grid/CChairCutsForPlane.h"

#include "viewer3d/scene/clsImageTextureOxel3D.h"
#include "viewer3d/util/modSort.h"

#include "platform/vbrt/Collection.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace oxel {

const CutPoint &CChairCutsForPlane::centerOfPlane() const {
  if (!mCenter)
    vbrt::Raise(91);
  return *mCenter;
}

void CChairCutsForPlane::setCenterOfPlane(const CutPoint &point) {
  mCenter = point;
  for (auto &cut : mCuts)
    cut->setPlaneMidpoint(point.x, point.y, point.z);
}

// Levels that agree to 15 digits share a key, so 0.1 + 0.2 and 0.3 count as one level.
std::string CChairCutsForPlane::getKeyForLevel(double dLevel) {
  // Adding 0 turns -0 into 0, which the general form would write "-0".
  return vbrt::GeneralNumber(dLevel + 0.0);
}

CChairCut &CChairCutsForPlane::getChairCut(double dLevel) {
  // The key must be folded just as initializeForLevels folds it, or a held level could be missed.
  const auto it = mByKey.find(vbrt::FoldKey(getKeyForLevel(dLevel)));
  if (it == mByKey.end())
    vbrt::Raise(5);
  return *mCuts[it->second];
}

const CChairCut &CChairCutsForPlane::getChairCut(double dLevel) const {
  return const_cast<CChairCutsForPlane *>(this)->getChairCut(dLevel);
}

void CChairCutsForPlane::setNormalVector(double n_x, double n_y, double n_z) {
  mNormal = CutPoint{n_x, n_y, n_z};
  for (auto &cut : mCuts)
    cut->setNormalVector(n_x, n_y, n_z);
}

void CChairCutsForPlane::fixTriangleOrderBasedOnPointOutsidePlane(const CutPoint &outside) {
  for (auto &cut : mCuts)
    cut->fixTriangleOrderBasedOnPointOutsidePlane(outside);
}

void CChairCutsForPlane::initializeForLevels(std::span<const double> dLevels) {
  for (double level : dLevels) {
    const std::string key = vbrt::FoldKey(getKeyForLevel(level));
    if (mByKey.count(key))
      vbrt::Raise(457);
    // Each cut has its own allocation, so a reference from getChairCut stays valid when mCuts
    // grows.
    auto cut = std::make_unique<CChairCut>();
    cut->setLevel(level);
    mByKey.emplace(key, mCuts.size());
    mCuts.push_back(std::move(cut));
    mLevels.push_back(level);
  }
  // The order is rebuilt over all levels held, those of earlier calls included.
  mSorted.clear();
  if (mLevels.empty())
    return;
  vbrt::Array<double> levels(0, static_cast<long>(mLevels.size()));
  for (std::size_t i = 0; i < mLevels.size(); ++i)
    levels(static_cast<long>(i) + 1) = mLevels[i];
  vbrt::Array<std::int32_t> order;
  // Levels 5, 20, 10 give the order 2, 3, 1.
  modSort::SortArray(levels, order, std::nullopt, true);
  for (long i = 1; i <= order.UBound(); ++i)
    mSorted.push_back(order(i));
}

double CChairCutsForPlane::getDistanceToCenterPoint(const CutPoint &viewPoint) const {
  return DistancetoPoint(centerOfPlane(), viewPoint);
}

void CChairCutsForPlane::spitOutChairCuts(const CutDrawingArguments &a) const {
  // cube stays null unless texture, flag and cube are all present, and a null cube makes the cuts
  // draw untextured.
  const clsCube *cube = nullptr;
  double widthScale = 0, heightScale = 0;
  if (a.clsImageTextureIfUsingImageTexture && a.bUseImageTexture && a.boundingCube) {
    cube = a.boundingCube;
    widthScale = a.numberTimesTextureWidthFitsinBoundingCube * a.clsImageTextureIfUsingImageTexture->TopWd();
    heightScale =
        a.numberTimesTextureHeightFitsinBoundingCube * a.clsImageTextureIfUsingImageTexture->TopHt();
  }
  for (auto it = mSorted.rbegin(); it != mSorted.rend(); ++it)
    mCuts[static_cast<std::size_t>(*it - 1)]->spitOutOpenGL(a, cube, mTexturePlane, widthScale, heightScale);
}

// The cuts and their keys remain, so initializing a held level again still raises 457.
void CChairCutsForPlane::tearDown() {
  for (auto &cut : mCuts)
    cut->tearDown();
  mCenter.reset();
  mNormal.reset();
}

std::int32_t CChairCutsForPlane::numberTriangles() const {
  std::int32_t total = 0;
  for (const auto &cut : mCuts)
    total += cut->numberTriangles();
  return total;
}

} // namespace oxel
