#pragma once
// What the sample design engines share: the refusal they show and record, the limit on the
// number of new samples a design may be asked for, the growth of the new-sample arrays by the
// points a candidate location keeps, and the box the grid and random designs are laid over.
#include <string>
#include <vector>

#include "main/model/producers/PictureState.h"
#include "main/model/producers/ProducerContract.h"

class clsDataSpatialExtent;
class clsErrorReport;
class colLayer;
namespace kova {
struct ProjectRecords;
}

namespace design {

// The most new samples any design places; more would only exhaust memory or time.
inline constexpr long kMostNewSamples = 100000;

// The three parallel 1-based new-sample arrays (entry 0 unused).
struct NewSamplePoints {
  std::vector<double> eastings{0.0}, northings{0.0}, depths{0.0};
  long Count() const { return long(eastings.size()) - 1; }
  void Append(double easting, double northing, double depth);
};

// Hands the picture over: the outputs with the new samples.
void CommitWithNewSamples(producers::PictureOutputs &&out, NewSamplePoints &&points,
                          producers::PictureResults &results);

// Shows the text with an OK button and ends the design with ErrorID -1 and the text.
using producers::TellAndRefuse;

// Refuses a requested number outside 1..kMostNewSamples with a message; true when it fits.
[[nodiscard]] bool RequestedNumberFits(long requested, clsErrorReport &errors);

// Appends what the candidate location keeps (the point, or with the core option one point
// per active layer holding it; nothing outside the site, the layers, the polygons or on an
// earlier point) and gives how many points that was.
long AppendKeptPoints(const colLayer &layers, double easting, double northing, double depth, bool core,
                      NewSamplePoints &points);

// The box the simple random, simple grid, hot-spot and MARSSIM grid designs are laid over: a
// design is made for the site, so the site boundary the new-sample map is drawn on, the
// analyst's own or the one that follows the samples alike (the samples' box when there is no
// boundary). A boundary of no area is framed square as samples along one line are, so that no
// design is laid over a box of no area.
clsDataSpatialExtent DesignedSiteBox(const kova::ProjectRecords &records);

} // namespace design
