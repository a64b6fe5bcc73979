#pragma once
#include "platform/gislib/Rotation.h"

#include <cstddef>
#include <vector>

// The nested variogram model of the kriging functions: a nugget and spherical,
// exponential or Gaussian structures, each with its own geometric anisotropy, used as
// covariances C(d) = sill - gamma(d).
namespace gislib {

class ParameterFile;

enum class StructureType { Spherical = 1, Exponential = 2, Gaussian = 3 };

struct VariogramStructure {
  StructureType type;
  double range;        // along the major axis
  double contribution; // sill of this structure
  Mat3 rotation;
};

struct VariogramModel {
  double nugget = 0.0;
  std::vector<VariogramStructure> structures;
  // Squared separation below which two points count as one place (the nugget applies).
  double coincident2 = 0.0;

  double Sill() const;
  bool SameAs(const VariogramModel &other) const;
  double Covariance(double dx, double dy, double dz) const;
};

// Reads `count` structures from two lines each, starting at `line`; returns the model.
// Throws InputError for an unknown structure type, a range that is not positive, a
// negative contribution, nugget or anisotropy. `line` is advanced past the structures.
VariogramModel ReadVariogramModel(const ParameterFile &file, std::size_t &line, int count, double nugget);

} // namespace gislib
