// Ordinary kriging (DoKrig) and indicator kriging (DoIK) of one super block.
#include "platform/gislib/CoincidentSamples.h"
#include "platform/gislib/EstimationGrid.h"
#include "platform/gislib/GisLib.h"
#include "platform/gislib/IndicatorKriging.h"
#include "platform/gislib/NodeEstimates.h"
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/Parallel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace gislib {

namespace fs = std::filesystem;

namespace {

// The samples of a kriging call: at least one, and no two at one place (see
// WithoutCoincidentSamples).
std::shared_ptr<const SampleSet> RequireSamples(const fs::path &file, const SampleColumns &columns) {
  auto samples = LoadSamples(file, columns);
  if (samples->size() == 0)
    throw InputError(file.filename().string() + " holds no sample within the trimming limits");
  return WithoutCoincidentSamples(samples);
}

// A model without sill has no spatial correlation to krige with: every block would go
// missing.
void RequireSill(const VariogramModel &model) {
  if (!(model.Sill() > 0.0))
    throw InputError("kt3d.par line 22: the variogram model has a sill of 0 (nugget and contributions all 0)");
}

// kt3d.par: data file, columns, trimming, output, debug level, debug file, grid,
// discretisation, search, kriging type and mean, drift terms, model.
void Krige(CallFiles &files) {
  ParameterFile par(files.folder / "kt3d.par");
  files.outputFile = files.Resolve(par.Text(4, "output file"));
  files.debugFile = files.Resolve(par.Text(6, "debug file"));
  const fs::path dataFile = files.Resolve(par.Text(1, "data file"));
  const SampleColumns columns = ReadColumns(par, 2, 3);
  const NodeGrid grid = ReadNodeGrid(par, 7);
  const auto discretisation = par.Numbers(10, 3, "block discretisation");
  if (discretisation[0] != 1.0 || discretisation[1] != 1.0 || discretisation[2] != 1.0)
    throw InputError("kt3d.par line 10: only point estimates (1 1 1) are supported");
  const SearchParameters search = ReadSearch(par, 11, 12, 13, 14);
  // Line 15 (kriging type and mean) is read but the estimate is always the ordinary
  // kriging one: the program's data may be logarithms while that mean is not.
  par.Numbers(15, 2, "kriging type and mean");
  const int nst = par.Integer(22, 0, 2, "number of structures and nugget");
  const double nugget = par.Numbers(22, 2, "number of structures and nugget")[1];
  std::size_t line = 23;
  VariogramModel model = ReadVariogramModel(par, line, nst, nugget);
  RequireSill(model);

  auto samples = RequireSamples(dataFile, columns);
  auto neighbours = NeighbourSearch::For(samples, search);
  model.coincident2 = neighbours->coincident2();

  std::vector<double> estimate(grid.Count(), kMissing), variance(grid.Count(), kMissing);
  MissingTally missing;
  // Rows go in pairs, the second from east to west, so that a worker moves on to a
  // neighbouring node (and keeps most of its selection) where the first row ends.
  const std::size_t rows = grid.Rows(), nx = static_cast<std::size_t>(grid.nx);
  ParallelFor<KrigingWorker>((rows + 1) / 2,
                             [&](KrigingWorker &w, std::size_t pair) {
                               for (std::size_t row = 2 * pair; row < std::min(rows, 2 * pair + 2); ++row) {
                                 const double y = grid.Y(row), z = grid.Z(row);
                                 for (std::size_t k = 0; k < nx; ++k) {
                                   const std::size_t ix = row % 2 == 0 ? k : nx - 1 - k, node = row * nx + ix;
                                   missing.Count(KrigeNode(*neighbours, model, grid.X(static_cast<int>(ix)),
                                                           y, z, w, estimate[node], variance[node]));
                                 }
                               }
                             },
                             2 * nx);

  missing.RefuseOverflow();
  WriteNodeRecords(files.outputFile, grid, {&estimate, &variance});
  files.note = missing.NoteWhenNoneEstimated(estimate, search);
}

// ik3d.par: data, columns, soft-data file (unused), trimming, the caller's copy name
// (unused: the result is always ik3d.out), debug level and file, grid, search, median
// IK switch and kriging type (unused), cutoffs with their models.
void IndicatorKrige(CallFiles &files) {
  ParameterFile par(files.folder / "ik3d.par");
  files.outputFile = files.folder / "ik3d.out";
  files.debugFile = files.Resolve(par.Text(7, "debug file"));
  const fs::path dataFile = files.Resolve(par.Text(1, "data file"));
  const SampleColumns columns = ReadColumns(par, 2, 4);
  const NodeGrid grid = ReadNodeGrid(par, 8);
  const SearchParameters search = ReadSearch(par, 11, 14, 12, 13);
  const int ncut = par.Integer(17, 0, 1, "number of cutoffs");
  if (ncut < 1)
    throw InputError("ik3d.par line 17: at least one cutoff is needed");
  std::vector<IndicatorCutoff> read;
  std::size_t line = 18;
  for (int k = 0; k < ncut; ++k) {
    const auto c = par.Numbers(line, 4, "cutoff, global distribution, structures, nugget");
    const int nst = ToInteger(c[2], "the number of structures of a cutoff");
    if (!read.empty() && c[0] < read.back().threshold)
      throw InputError("ik3d.par line " + std::to_string(line) + ": the cutoffs must not decrease");
    ++line;
    // A cutoff without sill is kept: its blocks take the global distribution.
    read.push_back({c[0], c[1], ReadVariogramModel(par, line, nst, c[3])});
  }

  auto samples = RequireSamples(dataFile, columns);
  auto neighbours = NeighbourSearch::For(samples, search);
  for (auto &c : read)
    c.model.coincident2 = neighbours->coincident2();
  const IndicatorCutoffs cutoffs(std::move(read));

  const std::size_t K = cutoffs.size();
  std::vector<double> ccdf(grid.Count() * K, kMissing);
  struct Worker {
    IndicatorKrigingWorker kriging;
    std::vector<double> local;
  };
  MissingTally missing;
  ParallelFor<Worker>(grid.Rows(), [&](Worker &w, std::size_t row) {
    const double y = grid.Y(row), z = grid.Z(row);
    for (int ix = 0; ix < grid.nx; ++ix) {
      const NodeOutcome outcome =
          IndicatorKrigeNode(*neighbours, cutoffs, grid.X(ix), y, z, w.kriging, w.local);
      missing.Count(outcome);
      if (outcome != NodeOutcome::Estimated)
        continue;
      const std::size_t node = row * static_cast<std::size_t>(grid.nx) + static_cast<std::size_t>(ix);
      std::copy(w.local.begin(), w.local.end(), ccdf.begin() + static_cast<std::ptrdiff_t>(node * K));
    }
   }, static_cast<std::size_t>(grid.nx));

  std::string out;
  out.reserve(ccdf.size() * 24);
  for (std::size_t node = 0; node < grid.Count(); ++node) {
    for (std::size_t k = 0; k < K; ++k) {
      if (k > 0)
        out += ' ';
      AppendNumber(out, ccdf[node * K + k]);
    }
    out += "\r\n";
  }
  WriteFileAtomically(files.outputFile, out);
  files.note = missing.NoteWhenNoneEstimated(ccdf, search);
}

} // namespace

// Order relations of a local distribution: values clipped to [0, 1], then the average
// of an upward (running maximum) and a downward (running minimum) correction.
void CorrectOrderRelations(std::vector<double> &ccdf) {
  const std::size_t k = ccdf.size();
  if (k == 0)
    return;
  for (double &f : ccdf)
    f = std::clamp(f, 0.0, 1.0);
  std::vector<double> up(ccdf), down(ccdf);
  for (std::size_t i = 1; i < k; ++i)
    up[i] = std::max(up[i - 1], ccdf[i]);
  for (std::size_t i = k - 1; i-- > 0;)
    down[i] = std::min(down[i + 1], ccdf[i]);
  for (std::size_t i = 0; i < k; ++i)
    ccdf[i] = 0.5 * (up[i] + down[i]);
}

bool DoKrig(const fs::path &folder) {
  return RunEstimation(folder, "kt3d.dbg", "kt3d.out", Krige);
}
bool DoKrig() {
  return DoKrig(fs::current_path());
}

bool DoIK(const fs::path &folder) {
  return RunEstimation(folder, "ik3d.dbg", "ik3d.out", IndicatorKrige);
}
bool DoIK() {
  return DoIK(fs::current_path());
}

} // namespace gislib
