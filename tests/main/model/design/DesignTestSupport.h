#pragma once
// Shared set-up of the sample design tests: layers over a square site from shape
// builders, an estimation grid over them, samples, and the inputs a design reads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/model/design/RankedSearch.h"
#include "main/model/producers/PictureState.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/ShapeBuilders.h"

class clsGeospatialParameters;

namespace designtest {

// A progress line that stops once asked `stopAfter` times whether to stop (never by default).
class StoppingFeedback : public kova::Feedback {
public:
  bool IsCanceled() const override { return ++mAsked > stopAfter; }
  long stopAfter = 1L << 30;

private:
  mutable long mAsked = 0;
};

// Layers (site 0..size square) and a grid of nx x ny blocks of `block` units over them.
struct DesignFixture {
  explicit DesignFixture(const std::vector<shapes::LayerSpec> &layerSpecs, long nx = 10, long ny = 10,
                         double block = 1, double size = 10);
  ~DesignFixture();
  DesignFixture(const DesignFixture &) = delete;
  DesignFixture &operator=(const DesignFixture &) = delete;
  // Estimation by nearest neighbour with a search that reaches every sample, through the
  // program's estimation engine.
  void EstimateByNearestNeighbour();
  // Adds one sample (value v) at (x, y, z).
  void Sample(double x, double y, double z, double v);
  producers::PictureInputs Inputs();

  std::shared_ptr<colLayer> layers;
  // The estimation settings, held apart so that a design test that leaves them to the
  // fixture does not depend on their class.
  std::unique_ptr<clsGeospatialParameters> ownSettings;
  clsGeospatialParameters &settings;
  clsMediaData media;
  estimation::SampleArrays samples{{0.0}, {0.0}, {0.0}, {0.0}};
  clsErrorReport errors;
  StoppingFeedback progress;
};

// A row of `blocks` unit blocks estimated by nearest neighbour from a sample of 10 in the
// first block and one of 2 in the last, with spatial coverage breaking ties.
template <long blocks> class RowOfBlocks : public ::testing::Test {
protected:
  RowOfBlocks() : f({{0, 2, true}}, blocks, 1, 1, double(blocks)) {
    f.EstimateByNearestNeighbour();
    f.Sample(0.5, 0.5, 1, 10);
    f.Sample(double(blocks) - 0.5, 0.5, 1, 2);
    options.requested = 1;
    options.tieBreaker = 4;
  }
  // The block values of the picture, without the unused entry 0.
  std::vector<double> Blocks() const {
    return results.blockValues.empty()
               ? std::vector<double>{}
               : std::vector<double>(results.blockValues.begin() + 1, results.blockValues.end());
  }
  DesignFixture f;
  design::RankedSearchOptions options;
  producers::PictureResults results;
  long identified = -1;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// The new-sample points of the results as (x, y, z) triples in order.
struct Point {
  double x, y, z;
  bool operator==(const Point &o) const { return x == o.x && y == o.y && z == o.z; }
};
std::vector<Point> NewPoints(const producers::PictureResults &results);

} // namespace designtest
