#pragma once
// Estimation from samples held in memory, with the numbers a run through the work files
// gives: the samples in the form the sample work file gives them, the nodes, search and
// model of the parameter files, and the libraries' own array functions. The runs that
// estimate again and again (cross validation, area-of-concern simulations, pooled risk)
// take this path and leave the work files to one run through them at the end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/SuperBlock.h"
#include "platform/gislib/ArrayKriging.h"
#include "platform/gislib/EstimationGrid.h"

class clsGeospatialParameters;
class clsVariographyCutoff;
class clsVariographySet;

namespace estimation {

// Samples as a library reads them from the sample work file, 0-based.
struct LibrarySamples {
  std::vector<double> x, y, z, v;
  // The set the array functions take, made at the first call of a run so that the searches
  // over it serve every super block; a library's refusal of no samples comes with that call.
  const std::shared_ptr<const gislib::SampleSet> &Set() const;

private:
  mutable std::shared_ptr<const gislib::SampleSet> mSet;
};

// Depth 0 for data in the plane; natural logarithms of the values for log-normal kriging,
// which refuses a value not above 0 (error 5) as the writing of the work file does.
LibrarySamples SamplesAsWritten(const SampleArrays &samples, bool threeDimensional, bool logarithms);
// The samples within the trimming limits the kriging parameter files give (-1e20 to 1e20).
LibrarySamples WithinTrimmingLimits(const LibrarySamples &samples);

// The search and the variogram structures as the parameter files give them.
gislib::SearchParameters LibrarySearch(const clsGeospatialParameters &settings);
std::vector<gislib::ArrayStructure> LibraryStructures(const clsVariographyCutoff &cutoff,
                                                      bool threeDimensional);
// Indicator cutoffs 1 to Count with their models and the given global fractions (1-based).
std::vector<gislib::ArrayCutoff> LibraryIndicatorCutoffs(const clsVariographySet &variography,
                                                         bool threeDimensional,
                                                         const std::vector<double> &globalFractions);

// The nodes of a super block as the kriging and inverse distance parameter files describe
// them (AppendNodeGrid).
gislib::NodeGrid ParameterFileNodes(const SuperBlock &block, const clsGeospatialParameters &settings,
                                    bool threeDimensional);
// The node centres as the library computes them, in the order its output lists them: rows
// from south to north, each from west to east.
struct NodePoints {
  std::vector<double> x, y, z;
};
NodePoints CentresOf(const gislib::NodeGrid &nodes);
// The same centres row by row with every second row from east to west, as the library's
// kriging of a work file walks them, so that consecutive points are neighbours and a worker
// keeps most of its selection from one to the next (at a row's end too); `order` receives for
// each point its position in CentresOf.
NodePoints CentresAlongRows(const gislib::NodeGrid &nodes, std::vector<std::size_t> &order);

// The context's samples as the method's work file would hold them, within the trimming
// limits when asked; false after a refusal (then in the record).
[[nodiscard]] bool TakeSamples(const EstimationContext &context, bool logarithms, bool trimmed,
                               LibrarySamples &samples);

// Runs an array function of the named method as a library call ends: a refusal as the
// call's missing output (RaiseMissingOutput with the reason), a cancel inside it as work
// left undone for the run's own cancel check.
void RunAsLibraryCall(const std::string &method, const std::function<void()> &call);

} // namespace estimation
