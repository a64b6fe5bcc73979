#include "platform/gislib/ArrayKriging.h"

#include "platform/gislib/CoincidentSamples.h"
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/WorkFiles.h"

namespace gislib {

namespace {

VariogramModel Model(double nugget, const std::vector<ArrayStructure> &structures) {
  if (nugget < 0)
    throw InputError("the nugget is negative");
  VariogramModel model;
  model.nugget = nugget;
  for (const ArrayStructure &s : structures) {
    if (s.type < 1 || s.type > 3)
      throw InputError("a structure type is not 1, 2 or 3");
    if (!(s.range > 0) || s.contribution < 0 || !(s.anis1 > 0) || !(s.anis2 > 0))
      throw InputError("a structure has a range or anisotropy not above 0 or a negative contribution");
    model.structures.push_back({static_cast<StructureType>(s.type), s.range, s.contribution,
                                SetRot(s.ang1, s.ang2, s.ang3, s.anis1, s.anis2)});
  }
  if (!(model.Sill() > 0))
    throw InputError("the variogram model has a sill of 0");
  return model;
}

std::shared_ptr<const SampleSet> Samples(const std::vector<double> &x, const std::vector<double> &y,
                                         const std::vector<double> &z, const std::vector<double> &v) {
  auto samples = std::make_shared<SampleSet>();
  samples->x = x;
  samples->y = y;
  samples->z = z;
  samples->v = v;
  samples->linesRead = v.size();
  if (samples->size() == 0 || x.size() != v.size() || y.size() != v.size() || z.size() != v.size())
    throw InputError("the sample arrays are empty or of different lengths");
  return WithoutCoincidentSamples(samples);
}

} // namespace

std::vector<PointEstimate> KrigeAtPoints(const std::vector<double> &x, const std::vector<double> &y,
                                         const std::vector<double> &z, const std::vector<double> &v,
                                         const SearchParameters &search, double nugget,
                                         const std::vector<ArrayStructure> &structures,
                                         const std::vector<double> &px, const std::vector<double> &py,
                                         const std::vector<double> &pz) {
  ValidateSearch(search);
  VariogramModel model = Model(nugget, structures);
  const auto samples = Samples(x, y, z, v);
  model.coincident2 = CoincidenceTolerance2(*samples);
  const NeighbourSearch neighbours(samples, search);
  OrdinaryKrigingSystem system;
  std::vector<int> ids;
  std::vector<PointEstimate> result(px.size());
  for (std::size_t i = 0; i < px.size(); ++i) {
    neighbours.Find(px[i], py.at(i), pz.at(i), ids);
    if (ids.empty() || static_cast<int>(ids.size()) < search.ndmin ||
        !system.Solve(model, *samples, ids, px[i], py[i], pz[i]))
      continue;
    result[i] = {true, system.Combine([&](int id) { return samples->v[static_cast<std::size_t>(id)]; }),
                 system.Variance()};
  }
  return result;
}

} // namespace gislib
