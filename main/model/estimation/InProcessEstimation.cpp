/*
 * Turns the samples, search, variogram models and block grid of a run into the structures the
 * kriging library takes in memory, in place of parameter files. TakeSamples builds the sample
 * arrays, optionally as logarithms and trimmed, and reports a runtime error through the context;
 * the other converters read the settings and return plain values. RunAsLibraryCall wraps the
 * library call itself and sorts out its exceptions. The caller's samples and cutoffs count from 1,
 * the library's arrays from 0.
 */
#include "main/model/estimation/InProcessEstimation.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/EstimationLayer.h"
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/ParameterFileParts.h"
#include "platform/gislib/EstimationGrid.h"
#include "platform/gislib/Parallel.h"
#include "platform/gislib/WorkFiles.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cmath>

namespace estimation {

namespace {

// The trimming limits of the kriging parameter files: a sample is kept when tmin <= value < tmax.
constexpr double kTrimMinimum = -1e20, kTrimMaximum = 1e20;

// The negated test refuses NaN as well as zero and negative values.
double Logarithm(double value) {
  if (!(value > 0))
    throw vbrt::RtError(5, vbrt::StandardDescription(5));
  return std::log(value);
}

} // namespace

// The set is built from the arrays on the first call and then shared, so x, y, z and v must be
// complete before it; later changes to them would not show.
const std::shared_ptr<const gislib::SampleSet> &LibrarySamples::Set() const {
  if (!mSet)
    mSet = gislib::SamplesFromArrays(x, y, z, v);
  return mSet;
}

LibrarySamples SamplesAsWritten(const SampleArrays &samples, bool threeDimensional, bool logarithms) {
  LibrarySamples s;
  for (long i = 1; i <= samples.Count(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    s.x.push_back(samples.eastings.at(k));
    s.y.push_back(samples.northings.at(k));
    // Depths are read only for three-dimensional data; otherwise all samples lie at level 0.
    s.z.push_back(threeDimensional ? samples.depths.at(k) : 0.0);
    s.v.push_back(logarithms ? Logarithm(samples.values[k]) : samples.values[k]);
  }
  return s;
}

LibrarySamples WithinTrimmingLimits(const LibrarySamples &samples) {
  LibrarySamples kept;
  for (std::size_t i = 0; i < samples.v.size(); ++i) {
    if (samples.v[i] < kTrimMinimum || samples.v[i] >= kTrimMaximum)
      continue;
    // The four arrays are filled together, so that one index still means one sample.
    kept.x.push_back(samples.x[i]);
    kept.y.push_back(samples.y[i]);
    kept.z.push_back(samples.z[i]);
    kept.v.push_back(samples.v[i]);
  }
  return kept;
}

gislib::SearchParameters LibrarySearch(const clsGeospatialParameters &s) {
  gislib::SearchParameters search;
  // A negative minimum or octant count, such as the -999 of an empty box, becomes 0; the maximum
  // is passed on as it stands.
  search.ndmin = static_cast<int>(std::max(0L, s.MinimumData()));
  search.ndmax = static_cast<int>(s.MaximumData());
  search.noct = static_cast<int>(std::max(0L, s.Octant()));
  search.radius = s.SearchRadiusAlongMajorAxis();
  const Ellipsoid e = SearchEllipsoid(s);
  search.ang1 = e.ang1;
  search.ang2 = e.ang2;
  search.ang3 = e.ang3;
  search.anis1 = e.anis1;
  search.anis2 = e.anis2;
  return search;
}

std::vector<gislib::ArrayStructure> LibraryStructures(const clsVariographyCutoff &cutoff,
                                                      bool threeDimensional) {
  std::vector<gislib::ArrayStructure> structures;
  for (const clsCorrelationStructure *s : PresentStructures(cutoff)) {
    gislib::ArrayStructure a;
    // Rounds before the conversion, which would otherwise cut 2.9999 down to 2 instead of giving
    // 3.
    a.type = static_cast<int>(std::nearbyint(s->StructureID));
    a.range = s->MajorRange;
    a.contribution = s->Contribution;
    const Ellipsoid e = StructureEllipsoid(*s, threeDimensional);
    a.ang1 = e.ang1;
    a.ang2 = e.ang2;
    a.ang3 = e.ang3;
    a.anis1 = e.anis1;
    a.anis2 = e.anis2;
    structures.push_back(a);
  }
  return structures;
}

std::vector<gislib::ArrayCutoff> LibraryIndicatorCutoffs(const clsVariographySet &variography,
                                                         bool threeDimensional,
                                                         const std::vector<double> &globalFractions) {
  std::vector<gislib::ArrayCutoff> cutoffs;
  // Cutoffs and fractions share the index k from 1, so globalFractions needs an unused element 0
  // and one entry per cutoff; a shorter array makes at() throw.
  for (long k = 1; k <= variography.Count(); ++k) {
    const clsVariographyCutoff &c = variography.Cutoff(k);
    cutoffs.push_back(
        {c.Cutoff, globalFractions.at(std::size_t(k)), c.Nugget, LibraryStructures(c, threeDimensional)});
  }
  return cutoffs;
}

gislib::NodeGrid ParameterFileNodes(const SuperBlock &block, const clsGeospatialParameters &settings,
                                    bool threeDimensional) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  gislib::NodeGrid nodes;
  nodes.nx = static_cast<int>(block.width);
  nodes.ny = static_cast<int>(block.height);
  nodes.nz = 1;
  // The library wants the centre of the first block, half a block in from the edge: an edge at 100
  // with blocks of 10 gives 105.
  nodes.xmn = block.x0 + grid.XSize() / 2;
  nodes.xsiz = grid.XSize();
  nodes.ymn = block.y0 + grid.YSize() / 2;
  nodes.ysiz = grid.YSize();
  nodes.zmn = EstimationLevel(block, threeDimensional);
  // A layer without thickness still gets a size above 0 here.
  nodes.zsiz = LayerBlockHeight(*block.layer);
  return nodes;
}

NodePoints CentresOf(const gislib::NodeGrid &nodes) {
  NodePoints points;
  for (std::size_t row = 0; row < nodes.Rows(); ++row)
    for (int ix = 0; ix < nodes.nx; ++ix) {
      points.x.push_back(nodes.X(ix));
      points.y.push_back(nodes.Y(row));
      points.z.push_back(nodes.Z(row));
    }
  return points;
}

// Walks the rows in alternating directions, so that each point in a layer lies next to the one
// before it. The order array gives each point's place in the row-by-row listing of CentresOf: with
// 3 columns, the second row is visited as 5, 4, 3. Results computed along this path must be put
// back through it.
NodePoints CentresAlongRows(const gislib::NodeGrid &nodes, std::vector<std::size_t> &order) {
  NodePoints points;
  order.clear();
  // A negative count would turn into a huge unsigned number, so it becomes 0 and gives no points.
  const auto nx = static_cast<std::size_t>(std::max(0, nodes.nx));
  for (std::size_t row = 0; row < nodes.Rows(); ++row)
    for (std::size_t k = 0; k < nx; ++k) {
      const std::size_t ix = row % 2 == 0 ? k : nx - 1 - k;
      points.x.push_back(nodes.X(static_cast<int>(ix)));
      points.y.push_back(nodes.Y(row));
      points.z.push_back(nodes.Z(row));
      order.push_back(row * nx + ix);
    }
  return points;
}

bool TakeSamples(const EstimationContext &context, bool logarithms, bool trimmed, LibrarySamples &samples) {
  try {
    // Logarithms are taken before trimming, so the limits apply to the numbers the library will
    // see. When one cannot be taken, the caller's samples keep their earlier contents.
    samples = SamplesAsWritten(context.samples, context.threeDimensional, logarithms);
    if (trimmed)
      samples = WithinTrimmingLimits(samples);
    return true;
  } catch (const vbrt::RtError &error) {
    context.errors.setErrorDescription(error.Description());
    context.errors.setErrorID(error.Number());
    return false;
  }
}

void RunAsLibraryCall(const std::string &method, const std::function<void()> &call) {
  try {
    call();
  } catch (const gislib::Interrupted &) {
    // The run's cancel check after the super block ends the run.
  } catch (const gislib::InputError &refusal) {
    // Passes the library's own message on with the method's name. Exceptions other than these two
    // kinds go through to the caller.
    RaiseMissingOutput(method, refusal.what());
  }
}

} // namespace estimation
