/*
 * Builds variogram models from parameter lines and evaluates them as covariances.
 * ReadVariogramModel passes each pair of lines to CheckedStructure, which validates the numbers
 * and prepares the matrix already divided by the range. Covariances then clears the output, adds
 * one structure after another and finally overwrites the coincident offsets with the sill, an
 * order the result depends on.
 */
#include "platform/gislib/VariogramModel.h"

#include "platform/gislib/VectorClones.h"
#include "platform/gislib/WorkFiles.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gislib {

double VariogramModel::Sill() const {
  double sill = nugget;
  for (const auto &s : structures)
    sill += s.contribution;
  return sill;
}

// Compares exactly and in order, so the same structures listed differently count as another model.
// perRange is left out because CheckedStructure derives it from the rotation and range compared
// here.
bool VariogramModel::SameAs(const VariogramModel &other) const {
  if (nugget != other.nugget || coincident2 != other.coincident2 ||
      structures.size() != other.structures.size())
    return false;
  for (std::size_t i = 0; i < structures.size(); ++i) {
    const auto &a = structures[i], &b = other.structures[i];
    if (a.type != b.type || a.range != b.range || a.contribution != b.contribution ||
        a.rotation != b.rotation)
      return false;
  }
  return true;
}

// Goes through the array version with one offset, so single and bulk evaluation cannot drift
// apart.
double VariogramModel::Covariance(double dx, double dy, double dz) const {
  double c = 0.0;
  Covariances(&dx, &dy, &dz, 1, &c);
  return c;
}

namespace {
// Adds one structure's covariance at every offset to out, one loop per structure type so
// that each loop is free of branches and vectorises.
GISLIB_WIDE_VECTORS void AddStructure(const VariogramStructure &s, const double *dx, const double *dy,
                                      const double *dz, std::size_t n, double *out) {
  // Local copies show the compiler that writing to out cannot change the matrix or the
  // contribution inside the loops.
  const Mat3 r = s.perRange;
  const double cc = s.contribution;
  switch (s.type) {
  case StructureType::Spherical:
    for (std::size_t i = 0; i < n; ++i) {
      // Beyond the range both become 1 and the covariance exactly 0.
      const double hr2 = std::min(RotatedDistance2(r, dx[i], dy[i], dz[i]), 1.0);
      const double hr = std::sqrt(hr2);
      // At half the range hr is 0.5 and hr2 0.25, giving 1 - 0.5 * (1.5 - 0.125) = 0.3125 of the
      // contribution.
      out[i] += cc * (1.0 - hr * (1.5 - 0.5 * hr2));
    }
    break;
  // No factor of 3 is applied to the distance: at one range exp(-1), about 0.368, of the
  // contribution is left, and the same holds for the Gaussian case.
  case StructureType::Exponential:
    for (std::size_t i = 0; i < n; ++i)
      out[i] += cc * std::exp(-std::sqrt(RotatedDistance2(r, dx[i], dy[i], dz[i])));
    break;
  case StructureType::Gaussian:
    for (std::size_t i = 0; i < n; ++i)
      out[i] += cc * std::exp(-RotatedDistance2(r, dx[i], dy[i], dz[i]));
    break;
  }
}

// Offsets within the coincidence distance take the whole sill (the nugget included).
GISLIB_WIDE_VECTORS void SillAtCoincidence(const double *dx, const double *dy, const double *dz,
                                           std::size_t n, double coincident2, double sill, double *out) {
  // Uses the plain offsets, not the rotated ones. Since the test is <=, a zero offset gets the
  // sill even when coincident2 is 0.
  for (std::size_t i = 0; i < n; ++i)
    out[i] = dx[i] * dx[i] + dy[i] * dy[i] + dz[i] * dz[i] <= coincident2 ? sill : out[i];
}
} // namespace

void VariogramModel::Covariances(const double *dx, const double *dy, const double *dz, std::size_t n,
                                 double *out) const {
  for (std::size_t i = 0; i < n; ++i)
    out[i] = 0.0;
  for (const auto &s : structures)
    AddStructure(s, dx, dy, dz, n, out);
  // Must come last, because it replaces the sums instead of adding to them; elsewhere the nugget
  // is absent from the covariance.
  SillAtCoincidence(dx, dy, dz, n, coincident2, Sill(), out);
}

VariogramStructure CheckedStructure(double type, double range, double contribution,
                                    const std::array<double, 5> &angles, const std::string &where) {
  // The type is compared as a double before the cast below, so 1.5 is refused and not cut to 1.
  if (type != 1.0 && type != 2.0 && type != 3.0)
    throw InputError(where + "unknown structure type (1 spherical, 2 exponential, 3 Gaussian)");
  // Written as a negated comparison so that NaN is refused too; the checks below do the same.
  if (!(range > 0.0))
    throw InputError(where + "the range of a structure must be positive");
  if (!(contribution >= 0.0))
    throw InputError(where + "the contribution of a structure is negative");
  if (!(angles[3] > 0.0) || !(angles[4] > 0.0))
    throw InputError(where + "a structure anisotropy must be positive");
  const Mat3 rotation = SetRot(angles[0], angles[1], angles[2], angles[3], angles[4]);
  Mat3 perRange = rotation;
  for (auto &row : perRange)
    for (double &v : row)
      v /= range;
  return {static_cast<StructureType>(static_cast<int>(type)), range, contribution, rotation, perRange};
}

// The count and nugget are reported under line - 1, the line before the first structure.
// coincident2 keeps its default of 0, so a caller wanting a tolerance sets it afterwards.
VariogramModel ReadVariogramModel(const ParameterFile &file, std::size_t &line, int count, double nugget) {
  if (count < 0)
    throw InputError("line " + std::to_string(line - 1) + ": negative number of structures");
  if (!(nugget >= 0.0))
    throw InputError("line " + std::to_string(line - 1) + ": the nugget is negative");
  VariogramModel model;
  model.nugget = nugget;
  for (int s = 0; s < count; ++s) {
    const auto a = file.Numbers(line, 3, "structure type, range, contribution");
    const auto b = file.Numbers(line + 1, 5, "structure angles and anisotropies");
    model.structures.push_back(
        CheckedStructure(a[0], a[1], a[2], {b[0], b[1], b[2], b[3], b[4]},
                         "lines " + std::to_string(line) + "-" + std::to_string(line + 1) + ": "));
    line += 2;
  }
  return model;
}

} // namespace gislib
