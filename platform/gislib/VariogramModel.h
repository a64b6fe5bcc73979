#pragma once
#include "platform/gislib/Rotation.h"

#include <array>
#include <cstddef>
#include <string>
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
  Mat3 perRange; // rotation / range: |perRange·d| is the separation in ranges
};

struct VariogramModel {
  double nugget = 0.0;
  std::vector<VariogramStructure> structures;
  // Squared separation below which two points count as one place (the nugget applies).
  double coincident2 = 0.0;

  double Sill() const;
  bool SameAs(const VariogramModel &other) const;
  double Covariance(double dx, double dy, double dz) const;
  // out[i] = Covariance(dx[i], dy[i], dz[i]) for i < n (the same sums in the same order),
  // structure by structure over all offsets, which keeps the loops free of branches.
  void Covariances(const double *dx, const double *dy, const double *dz, std::size_t n, double *out) const;
};

// A structure of type 1 to 3 with its range along the major axis, contribution and
// (ang1, ang2, ang3, anis1, anis2). Throws InputError, its message starting with
// `where`, for an unknown type, a range or anisotropy not above 0 or a negative
// contribution.
VariogramStructure CheckedStructure(double type, double range, double contribution,
                                    const std::array<double, 5> &angles, const std::string &where);

// Reads `count` structures from two lines each, starting at `line`; returns the model.
// Throws InputError for an unknown structure type, a range that is not positive, a
// negative contribution, nugget or anisotropy. `line` is advanced past the structures.
VariogramModel ReadVariogramModel(const ParameterFile &file, std::size_t &line, int count, double nugget);

} // namespace gislib
