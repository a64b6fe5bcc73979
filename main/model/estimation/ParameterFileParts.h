#pragma once
// Lines that several parameter files of the estimation libraries share: the node grid of
// one super block, the search neighbourhood and the variogram structures, and the angles
// and anisotropies the libraries take from a search or a structure, in process as in the
// files.
#include "main/model/WorkFileText.h"
#include "main/model/estimation/SuperBlock.h"

class clsCorrelationStructure;
class clsGeospatialParameters;

namespace estimation {

// The orientation and shape of a search or a structure as the libraries read them: azimuth,
// dip and rotation about the major axis (degrees), minor over major and vertical over major.
struct Ellipsoid {
  double ang1 = 0, ang2 = 0, ang3 = 0, anis1 = 1, anis2 = 1;
};

// The search ellipsoid of the settings. An empty Z Angle or Rotation is 0 and an empty
// vertical radius (data in the plane, which have none) gives a vertical anisotropy of 1;
// the checks before a run refuse an empty box that has no such default.
Ellipsoid SearchEllipsoid(const clsGeospatialParameters &settings);
// The ellipsoid of a structure: for data in the plane no dip, no rotation and no vertical
// anisotropy; in three dimensions an empty Rotation is 0, the rotation of every model the
// program fits.
Ellipsoid StructureEllipsoid(const clsCorrelationStructure &structure, bool threeDimensional);

// The depth at which a super block's layer is estimated: its interpolation point, or 0
// for two-dimensional data, which are written at depth 0.
double EstimationLevel(const SuperBlock &block, bool threeDimensional);

// "width, first centre x, XSize", "height, first centre y, YSize", "1, level, z size".
void AppendNodeGrid(WorkFileText &text, const SuperBlock &block, const clsGeospatialParameters &settings,
                    bool threeDimensional);
// The five items "angles and anisotropies" of the search ellipsoid.
void AppendSearchEllipsoid(WorkFileText &text, const clsGeospatialParameters &settings);
// The two lines of one variogram structure in a kriging parameter file: type, range and
// contribution, then its ellipsoid.
void AppendVariogramStructure(WorkFileText &text, const clsCorrelationStructure &structure,
                              bool threeDimensional);

} // namespace estimation
