/*
 * Each request first stores the grid, the kind of work and its parameters in members, then raises
 * a host event; the Pass members take everything but the arrays from there. One slot serves all
 * requests, so a new one replaces the parameters it shares with the last. Volumes travel back
 * through mResult, while shells, isosurfaces and drawings end in calls on the grid. The grid is
 * held by plain pointer and must outlive any answer to its request.
 */
#include "viewer3d/grid/CHasArraysImpl.h"

#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/cShellOptions.h"
#include "viewer3d/scene/Module1.h"
#include "viewer3d/scene/colLegendsOxel3D.h"

namespace oxel {

CHasArraysImpl::CHasArraysImpl() {
  setLegendToDefault();
}

void CHasArraysImpl::setLegendToDefault() {
  std::shared_ptr<colLegendsOxel3D> legends = Module1::CreateDefaultLegends();
  Module1::setGcolLegends(legends);
  mLegend = legends->Item(1L);
}

double CHasArraysImpl::requestVolume(CMorvelGrid &grid, ArrayRequestKind kind) {
  mGrid = &grid;
  // The caller gets -1 when no handler is connected or the host answers without an array; without
  // this reset the volume of an earlier request would come back.
  mResult = -1;
  mKind = kind;
  if (eventPassValueArray)
    eventPassValueArray();
  // Only an answer given inside the event reaches this caller. A later one still sets mResult,
  // which lastResult then reports.
  return mResult;
}

double CHasArraysImpl::getBlockVolumeAbove(CMorvelGrid &grid, double value, bool inclusive) {
  mValueAbove = value;
  mInclusive = inclusive;
  return requestVolume(grid, ArrayRequestKind::VolumeAbove);
}

double CHasArraysImpl::getBlockVolumeBelow(CMorvelGrid &grid, double value, bool inclusive) {
  mValueBelow = value;
  mInclusive = inclusive;
  return requestVolume(grid, ArrayRequestKind::VolumeBelow);
}

double CHasArraysImpl::getBlockVolumeBetween(CMorvelGrid &grid, double lowerValue, double upperValue,
                                             bool inclusive) {
  mLowerValue = lowerValue;
  mUpperValue = upperValue;
  mInclusive = inclusive;
  return requestVolume(grid, ArrayRequestKind::VolumeBetween);
}

void CHasArraysImpl::updateShells(CMorvelGrid &grid, std::shared_ptr<const cShellOptions> options,
                                  double badPointCutoff) {
  mGrid = &grid;
  mShellOptions = std::move(options);
  mCutoff = badPointCutoff;
  mKind = ArrayRequestKind::MultipleShells;
  if (eventPassValueArray)
    eventPassValueArray();
}

void CHasArraysImpl::FillStructuresNeededForIsosurfaces(CMorvelGrid &grid, double dLevelToHit_InitialValue,
                                                        double badPointCutoff) {
  mGrid = &grid;
  mLevelToHit = dLevelToHit_InitialValue;
  mCutoff = badPointCutoff;
  mKind = ArrayRequestKind::SingleIsosurface;
  if (eventPassValueArray)
    eventPassValueArray();
}

void CHasArraysImpl::SpitOutOpenGLCode(CMorvelGrid &grid, const BlockDrawingRequest &request) {
  mGrid = &grid;
  mDrawing = request;
  const auto &event = request.bRemediationBlocks ? eventPassArrays : eventPassValueAndIncludeArrays;
  if (event)
    event();
}

// The values fill two places of the arrays, so they are copied; moving them into the first would
// leave the third empty.
void CHasArraysImpl::PassValueAndIncludeArrays(BlockValues values, BlockFlags include) {
  if (mGrid)
    mGrid->spitOutOpenGLWithMirrors({values, std::move(include), values}, mLegend.get(), mDrawing);
}

void CHasArraysImpl::PassArrays(BlockValues values, BlockFlags include, BlockValues remediation) {
  if (mGrid)
    mGrid->spitOutOpenGLWithMirrors({std::move(values), std::move(include), std::move(remediation)},
                                    mLegend.get(), mDrawing);
}

void CHasArraysImpl::PassValueArray(BlockValues values) {
  if (!mGrid || !values)
    return;
  // Held until the work ends, whatever the host does meanwhile.
  const BlockValues pinned = std::move(values);
  // The span only views the vector and owns nothing, so pinned has to stay in scope for all of the
  // work below.
  const std::span<const double> v(*pinned);
  switch (mKind) {
  case ArrayRequestKind::SingleIsosurface:
    mGrid->setUpSingleIsosurface(v, mLevelToHit, mCutoff);
    break;
  // The volume kinds leave their count in mResult, where requestVolume, usually still waiting
  // inside its event, picks it up.
  case ArrayRequestKind::VolumeAbove:
    mResult = mGrid->blockVolumeAboveFromArray(mValueAbove, mInclusive, v);
    break;
  case ArrayRequestKind::VolumeBelow:
    mResult = mGrid->getBlockVolumeBelow_internal(mValueBelow, mInclusive, v);
    break;
  case ArrayRequestKind::VolumeBetween:
    mResult = mGrid->blockVolumeBetweenFromArray(mLowerValue, mUpperValue, mInclusive, v);
    break;
  // Without options the shells stay as they were.
  case ArrayRequestKind::MultipleShells:
    if (mShellOptions)
      mGrid->setUpMultipleShells(v, *mShellOptions, mCutoff);
    break;
  }
}

} // namespace oxel
