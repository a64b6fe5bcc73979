#pragma once
// A provider of the host's block arrays: each member stores a need of the grid, asks the
// host for the arrays and does the work while the host answers.
#include <memory>

namespace oxel {

class CMorvelGrid;
class cShellOptions;

class ClsHasNeededArrays {
public:
  virtual ~ClsHasNeededArrays() = default;
  virtual double getBlockVolumeAbove(CMorvelGrid &grid, double value, bool inclusive) = 0;
  virtual double getBlockVolumeBelow(CMorvelGrid &grid, double value, bool inclusive) = 0;
  virtual double getBlockVolumeBetween(CMorvelGrid &grid, double lowerValue, double upperValue,
                                       bool inclusive) = 0;
  virtual void updateShells(CMorvelGrid &grid, std::shared_ptr<const cShellOptions> options,
                            double badPointCutoff) = 0;
  virtual void FillStructuresNeededForIsosurfaces(CMorvelGrid &grid, double dLevelToHit_InitialValue,
                                                  double badPointCutoff) = 0;
};

} // namespace oxel
