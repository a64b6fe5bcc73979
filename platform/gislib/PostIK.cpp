// Post-processing of indicator kriging (DoPostIK): one value per block of a super block.
#include "platform/gislib/PostIK.h"

#include "platform/gislib/EstimationGrid.h"
#include "platform/gislib/GisLib.h"
#include "platform/gislib/WorkFiles.h"

#include <algorithm>
#include <string>

namespace gislib {

namespace fs = std::filesystem;

// Thresholds 1 and 3 with probabilities 0.2 and 0.7 and limits 0 and 10 give the points (0, 0),
// (1, 0.2), (3, 0.7), (10, 1). The two end points are there even without thresholds, so the other
// methods always find at least one segment. `cdf` needs a value for each threshold.
LocalDistribution::LocalDistribution(const std::vector<double> &thresholds, const std::vector<double> &cdf,
                                     double zmin, double zmax) {
  const std::size_t k = thresholds.size();
  z_.reserve(k + 2);
  f_.reserve(k + 2);
  z_.push_back(k > 0 ? std::min(zmin, thresholds.front()) : zmin);
  f_.push_back(0.0);
  for (std::size_t i = 0; i < k; ++i) {
    z_.push_back(thresholds[i]);
    f_.push_back(cdf[i]);
  }
  z_.push_back(k > 0 ? std::max(zmax, thresholds.back()) : std::max(zmin, zmax));
  f_.push_back(1.0);
}

// Probability is spread evenly within a segment, so each one counts with its midpoint: 0.2 · 0.5 +
// 0.5 · 2 + 0.3 · 6.5 = 3.05 for the points above.
double LocalDistribution::Mean() const {
  double mean = 0.0;
  for (std::size_t i = 1; i < z_.size(); ++i)
    mean += (f_[i] - f_[i - 1]) * 0.5 * (z_[i - 1] + z_[i]);
  return mean;
}

double LocalDistribution::Variance() const {
  double second = 0.0;
  for (std::size_t i = 1; i < z_.size(); ++i) {
    const double a = z_[i - 1], b = z_[i];
    // The mean of z² over an even spread from a to b is (a² + ab + b²) / 3; from 1 to 3 that is 13
    // / 3, where the squared midpoint would give only 4.
    second += (f_[i] - f_[i - 1]) * (a * a + a * b + b * b) / 3.0;
  }
  const double mean = Mean();
  return second - mean * mean;
}

double LocalDistribution::Cdf(double z) const {
  if (z < z_.front())
    return 0.0;
  if (z >= z_.back())
    return 1.0;
  // The last point at or below z, then straight to the next (which lies above z).
  const std::size_t i = static_cast<std::size_t>(std::upper_bound(z_.begin(), z_.end(), z) - z_.begin()) - 1;
  // For z = 2 between (1, 0.2) and (3, 0.7) this gives 0.2 + 0.5 · 1 / 2 = 0.45. Of equal
  // thresholds the last is taken, so the divisor is never zero and a jump counts in full at its
  // own place.
  return f_[i] + (f_[i + 1] - f_[i]) * (z - z_[i]) / (z_[i + 1] - z_[i]);
}

double LocalDistribution::Quantile(double p) const {
  if (p <= 0.0)
    return z_.front();
  if (p >= 1.0)
    return z_.back();
  // The first point reaching p ends the segment, and the point before it lies below p, so the
  // divisor is positive even where the distribution is flat. For p = 0.45 the segment from 0.2 to
  // 0.7 gives 1 + 2 · 0.25 / 0.5 = 2.
  for (std::size_t i = 1; i < f_.size(); ++i)
    if (f_[i] >= p)
      return z_[i - 1] + (z_[i] - z_[i - 1]) * (p - f_[i - 1]) / (f_[i] - f_[i - 1]);
  return z_.back();
}

double DistributionValue(const LocalDistribution &d, int option, double parameter) {
  switch (option) {
  case 1:
    return d.Mean();
  case 2:
    return d.Exceedance(parameter);
  case 3:
    return d.Quantile(parameter);
  default:
    return d.Variance();
  }
}

namespace {

// postik.par: the super block's kriging output, the output file, option and parameter,
// the thresholds, the sample distribution and tails (linear tails between the given
// limits) and the block counts.
void PostProcess(CallFiles &files) {
  ParameterFile par(files.folder / "postik.par");
  files.outputFile = files.Resolve(par.Text(2, "output file"));
  const fs::path input = files.Resolve(par.Text(1, "indicator kriging output"));
  const auto optionLine = par.Numbers(3, 2, "option and parameter");
  const int option = ToInteger(optionLine[0], "the option");
  const double parameter = optionLine[1];
  if (option < 0 || option > 3)
    throw InputError("postik.par line 3: unknown option");
  const int ncut = par.Integer(4, 0, 1, "number of thresholds");
  if (ncut < 1)
    throw InputError("postik.par line 4: at least one threshold is needed");
  const auto K = static_cast<std::size_t>(ncut);
  if (K + 16 > par.LineCount())
    throw InputError("postik.par: fewer lines than " + std::to_string(ncut) + " thresholds need");
  std::vector<double> thresholds(K);
  for (std::size_t k = 0; k < K; ++k) {
    thresholds[k] = par.Number(5 + k, "threshold");
    if (k > 0 && thresholds[k] < thresholds[k - 1])
      throw InputError("postik.par line " + std::to_string(5 + k) + ": the thresholds must not decrease");
  }
  const auto tails = par.Numbers(K + 8, 2, "tail limits");
  const int nx = par.Integer(K + 14, 0, 1, "blocks along x");
  const int ny = par.Integer(K + 15, 0, 1, "blocks along y");
  const int nz = par.Integer(K + 16, 0, 1, "levels");
  CheckNodeCounts(nx, ny, nz);
  const std::size_t nodes =
      static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);

  const std::string content = ReadWholeFile(input);
  std::vector<double> values;
  values.reserve(nodes * K);
  std::size_t start = 0;
  // Values are counted across line ends, so it does not matter how many stand on a line. Reading
  // stops after the line that completes the super block; anything further is neither parsed nor
  // used.
  while (start < content.size() && values.size() < nodes * K) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos)
      end = content.size();
    for (auto item : SplitItems(std::string_view(content).substr(start, end - start))) {
      double v;
      if (!ParseNumber(item, v))
        throw InputError(input.filename().string() + ": \"" + std::string(item) + "\" is not a number");
      values.push_back(v);
    }
    start = end + 1;
  }
  if (values.size() < nodes * K)
    throw InputError(input.filename().string() + " holds fewer values than the super block has blocks");

  std::string out;
  out.reserve(nodes * 24);
  std::vector<double> cdf(K);
  for (std::size_t node = 0; node < nodes; ++node) {
    // Each block owns K consecutive values, one per threshold in ascending order: with K = 3,
    // block 2 takes values 6 to 8.
    std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(node * K), K, cdf.begin());
    double result = kMissing;
    // One missing probability makes the whole block missing, because kMissing would otherwise
    // enter the distribution as if it were a probability.
    if (std::none_of(cdf.begin(), cdf.end(), [](double f) { return f == kMissing; }))
      result = DistributionValue(LocalDistribution(thresholds, cdf, tails[0], tails[1]), option, parameter);
    AppendNumber(out, result);
    out += "\r\n";
  }
  WriteFileAtomically(files.outputFile, out);
}

} // namespace

bool DoPostIK(const fs::path &folder) {
  return RunEstimation(folder, "postik.dbg", "postik.out", PostProcess);
}
bool DoPostIK() {
  return DoPostIK(fs::current_path());
}

} // namespace gislib
