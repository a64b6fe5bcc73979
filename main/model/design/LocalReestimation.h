#pragma once
// Which blocks new samples can change when the grid is estimated again. Inverse distance and
// the kriging methods take a block's data only from within its search ellipsoid, and nearest
// neighbour only its nearest sample, so a sample that cannot join a block's selection leaves
// the block's estimate exactly as it was. Natural neighbour takes a block's value from the
// triangles whose circumcircles hold its centre, so a sample leaves the blocks outside the
// circles of the triangles it changes as they were. The inputs shared by every block stay as they are
// while the new samples lie inside the box of the earlier data (the tolerance for a sample at
// a block centre follows the data's extent) and, for indicator kriging, within the range of
// the earlier values (the tails of the local distributions) under cutoff models whose systems
// are always solved (a system that is not takes the global fraction of the samples below the
// cutoff, which every new sample changes).
#include <array>
#include <optional>
#include <vector>

#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/InProcessEstimation.h"
#include "platform/gislib/Rotation.h"

class clsGeospatialParameters;
class clsVariographySet;

namespace design {

// The blocks of a layer (1-based, nx·ny, column fastest) within the search radius of the
// samples from `firstNew` on, the earlier samples being those of the last estimate; none when
// every block must be estimated again (a method that does not select by the search ellipsoid,
// a new sample outside the box of the earlier data, a reach that is not a finite distance).
std::optional<std::vector<bool>> BlocksWithinReach(const clsGeospatialParameters &settings,
                                                   const estimation::SampleArrays &data, long firstNew,
                                                   bool threeDimensional, bool logNormal);

// What a design keeps of its last estimate to tell the blocks new samples can change: the
// data it was made from and, for every block of every interpolated layer, how near a sample
// must come to the block's centre to join its selection (the squared search distance of the
// farthest sample taken when the search took its maximum number, otherwise the radius; for
// nearest neighbour the squared distance of the nearest sample).
class SelectionReach {
public:
  // After an estimate of every block (`redo` none) or of the blocks `redo` marks from the
  // data (1-based, as the estimation was handed them): measures those blocks' reach (natural
  // neighbour keeps only the data, whose triangulation tells what a new sample changes). A
  // method without local re-estimation or a refusal of the data leaves no reach, and the
  // next estimate takes every block.
  void Measure(const clsGeospatialParameters &settings, const clsVariographySet *variography,
               const estimation::SampleArrays &data, bool threeDimensional, bool logNormal,
               const std::vector<bool> *redo);
  // The blocks of a layer (1-based, nx·ny) that the samples of `data` after those measured can
  // change; none when every block must be estimated again (nothing measured, other settings,
  // earlier data that changed, or an input every block shares that the new samples change).
  std::optional<std::vector<bool>> BlocksToRedo(const clsGeospatialParameters &settings,
                                                const estimation::SampleArrays &data, bool threeDimensional,
                                                bool logNormal) const;
  void Forget() {
    mMeasured = false;
    mReach2.clear();
  }

private:
  bool SameSettings(const clsGeospatialParameters &settings, bool threeDimensional, bool logNormal) const;
  bool SharedInputsKept(const clsGeospatialParameters &settings, const estimation::SampleArrays &data,
                        bool threeDimensional, bool logNormal) const;
  // Marks the blocks of `redo` whose selection a sample at `place` could join; `stretch`: the
  // most its plain distance exceeds its search distance, `rounding`: how far the rounding of
  // the places may move it in the search's units.
  void MarkBlocksReached(const clsGeospatialParameters &settings, const std::array<double, 3> &place,
                         const gislib::Mat3 &rotation, double stretch, double rounding,
                         std::vector<bool> &redo) const;
  // The reach of the blocks `redo` marks, in every interpolated layer.
  void MeasureAgain(long scheme, const estimation::LibrarySamples &samples,
                    const clsGeospatialParameters &settings, const std::vector<bool> &redo);
  // The largest reach of each layer and the largest coordinate.
  void MeasureExtent();
  // Keeps the method, the settings and the data of a measured estimate.
  void KeepMeasured(long scheme, const clsGeospatialParameters &settings,
                    const estimation::SampleArrays &data, bool threeDimensional, bool logNormal);
  // Natural neighbour: the blocks whose centres lie in a circle that the samples after the
  // earlier data change (see natneighbour::SibsonInterpolator::DisksChangedBy).
  std::optional<std::vector<bool>> NaturalNeighbourBlocks(const clsGeospatialParameters &settings,
                                                          const estimation::SampleArrays &data) const;

  bool mMeasured = false;
  long mScheme = 0;
  bool mThreeDimensional = false, mLogNormal = false;
  // Every indicator cutoff's system is solved at every block with data.
  bool mAlwaysSolved = false;
  estimation::SampleArrays mData;
  // The settings the reach was measured under, as compared for the next estimate.
  std::vector<double> mSettings;
  // Node places and squared reach of every block of every layer (layers one after another,
  // 0-based); the blocks of layers not interpolated are never reached.
  std::vector<double> mX, mY, mZ, mReach2;
  std::vector<char> mLayerInterpolated;
  std::vector<double> mLayerReach; // the largest squared reach of each layer's blocks
  double mMagnitude = 1;           // the largest coordinate of the data and the nodes
};

} // namespace design
