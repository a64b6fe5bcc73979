// The sample designs of the spatial statistics: one pick after another at the extreme of
// the statistic of the samples known at that moment, the picks themselves counting as
// samples for every later pick.
#include "risklib/stats/modSpatialStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/stats/SpatialGuard.h"
#include "risklib/stats/SpatialNeighbourhoods.h"
#include "risklib/stats/modXYPlot.h"

namespace modSpatialStatistics {

namespace {

// Shown through NoLocation when a pick finds no cell to take; a request for fewer than one sample
// also ends with ok false, but without this message.
const char *const kNoLocations =
    "Given the grid resolution and the secondary constraint, there are no locations "
    "available to be considered for additional samples.";

// Selects the statistic, the direction of the search (largest for GearysC, smallest for the other
// two) and the distance rule: RipleysK compares the raw distance with the constraint, the others
// the rounded one.
enum class Family { GearysC, MoransI, RipleysK };

struct DesignGrid {
  // Grid2D and Grid3D fill these fields by position, begins before resolutions. All four are
  // doubles, so a changed order would still compile and silently shift the grid.
  long nx = 0, ny = 0;
  double xBegin = 0, yBegin = 0, xResolution = 0, yResolution = 0;
  // Points at the caller's array and is not a copy. An empty or one-element array still means
  // three dimensions, but with no cells.
  const std::vector<double> *depths = nullptr; // null: a two-dimensional grid
};

// Everything one design call is given and fills.
struct Design {
  // The design functions below initialise this struct by position, so a field added or moved here
  // has to be added or moved in each of their lists. candidateCells comes last and is left out of
  // those lists, which gives it its default.
  Family family;
  // core may be true only with z and newZ set: TakeCore writes through newZ without testing it.
  // The two-dimensional designs pass false.
  bool product = false, core = false;
  // Geary's C in 2D keeps the statistic of the first pick before testing availability.
  bool originalFirst = false;
  DesignGrid grid;
  // The caller's own sample arrays, 1-based. Each pick is appended to them, so the caller gets
  // them back longer, even when a later pick fails.
  std::vector<double> &x, &y;
  // z is null on a two-dimensional grid, concentrations in the Ripley's K designs; the Geary and
  // Moran calls dereference concentrations untested.
  std::vector<double> *z = nullptr, *concentrations = nullptr;
  // Interpolated concentration per cell, null for Ripley's K. An array shorter than the grid is
  // allowed: EstimateAt gives kMissing beyond its end.
  const std::vector<double> *estimates = nullptr;
  const std::vector<bool> &includes;
  double radius = 0, constraint = 0;
  long requested = 0;
  // Elements 1 to requested belong to the picks in order; core cells are appended behind them.
  std::vector<double> &newX, &newY;
  std::vector<double> *newZ = nullptr;
  // Optional outputs with one element per cell, null where a design has no such result. The first
  // two hold first-pass values, before any pick has joined the samples.
  std::vector<double> *statisticOriginal = nullptr, *scoreOriginal = nullptr, *sizedOnly = nullptr;
  // Cell numbers of the picks only; core cells are not listed, so with core sampling this array
  // can be shorter than newX.
  std::vector<long> &winners;
  // The cells that can be picked are 1 to this number (all cells when negative).
  long candidateCells = -1;
};

// An empty sample array gets its unused element 0. Without it size() - 1 would wrap around in
// BlockNearNewSamples, and the first pick would be appended at index 0 instead of 1.
void EnsureOneBased(std::vector<double> &values) {
  if (values.empty())
    values.push_back(0.0);
}

// Carries one design call from sizing the outputs to the last pick. The blocked cells, the number
// of samples already tested and the grid counts build up from pick to pick, so an object serves a
// single Run.
class DesignRun {
public:
  explicit DesignRun(Design &d) : d(d) {}

  // Gives true only when every requested pick was made. It stops at the first pick that fails and
  // leaves the earlier ones in the outputs and in the sample arrays.
  bool Run() {
    const bool threeD = d.grid.depths != nullptr;
    if (threeD)
      modXYPlot::Build3DGridCoordinates(mX, mY, mZ, d.grid.nx, d.grid.ny, *d.grid.depths, d.grid.xResolution,
                                        d.grid.yResolution, d.grid.xBegin, d.grid.yBegin);
    else
      modXYPlot::Build2DGridCoordinates(mX, mY, d.grid.nx, d.grid.ny, d.grid.xResolution, d.grid.yResolution,
                                        d.grid.xBegin, d.grid.yBegin);
    // A three-dimensional grid without layers has no cells.
    mCells = threeD && d.grid.depths->size() < 2 ? 0 : mX.size() - 1;
    // With 100 cells and candidateCells 80 only cells 1 to 80 can win; with 150 the grid's own 100
    // is the bound. The statistic is still computed for the whole grid.
    mLimit = d.candidateCells >= 0 ? std::min<std::size_t>(mCells, static_cast<std::size_t>(d.candidateCells))
                                   : mCells;
    // Done before the request is tested, so a request of 0 still hands back resized arrays instead
    // of what the caller had in them; the pick arrays then hold just element 0.
    SizeOutputs();
    if (d.requested < 1)
      return false;
    // Has to come before the first pick, because the statistics and BlockNearNewSamples both take
    // the arrays as 1-based. Null entries are arrays this design does not use.
    for (auto *samples : {&d.x, &d.y, d.z, d.concentrations})
      if (samples)
        EnsureOneBased(*samples);
    mAxes = spatialgrid::AxesOf(d.grid.nx, d.grid.ny, d.grid.xResolution, d.grid.yResolution, d.grid.xBegin,
                                d.grid.yBegin, d.grid.depths);
    // Indexed from 0, unlike the coordinate, statistic and score arrays: cell k is mBlocked[k -
    // 1].
    mBlocked.assign(mAxes.Cells(), false);
    for (long pick = 1; pick <= d.requested; ++pick)
      if (!Pick(pick))
        return false;
    return true;
  }

private:
  void SizeOutputs() {
    // A negative request counts as 0 here; converted to an unsigned size directly it would become
    // a huge number.
    const auto picks = static_cast<std::size_t>(std::max(d.requested, 0L));
    d.newX.assign(picks + 1, 0.0);
    d.newY.assign(picks + 1, 0.0);
    if (d.newZ)
      d.newZ->assign(picks + 1, 0.0);
    d.winners.assign(picks + 1, 0);
    // Per-cell outputs get elements 0 to mLimit, which KeepFirstPass relies on when it copies
    // mLimit + 1 values. The originalFirst array is left alone because Pick assigns it as a whole.
    for (auto *sized : {d.statisticOriginal, d.scoreOriginal, d.sizedOnly})
      if (sized && !(sized == d.statisticOriginal && d.originalFirst))
        sized->assign(mLimit + 1, 0.0);
  }

  // Gives kMissing when there are no estimates or the array ends before this cell, so callers need
  // only one test for a cell without a value.
  double EstimateAt(std::size_t cell) const {
    return d.estimates && cell < d.estimates->size() ? (*d.estimates)[cell] : kMissing;
  }

  // Makes one pick: compute the statistic from the present samples, block cells near new samples,
  // rank what is left, then add the winner to the samples. False means no cell could be taken, and
  // the message has been shown.
  bool Pick(long pick) {
    // Recomputed for every pick, since the previous pick and its core cells are now samples and
    // change the values around them.
    ComputeStatistic(pick == 1);
    if (pick == 1 && d.originalFirst && d.statisticOriginal)
      *d.statisticOriginal = mStatistic;
    // On the first pick this tests all of the caller's samples, later only what the previous pick
    // added.
    BlockNearNewSamples();
    // Copied ahead of the availability test, so the caller receives the K values even if no cell
    // can be picked. The smaller of the two sizes bounds the copy, as the output may cover fewer
    // cells.
    if (pick == 1 && d.family == Family::RipleysK && d.statisticOriginal)
      std::copy_n(mStatistic.begin(), std::min(mStatistic.size(), d.statisticOriginal->size()),
                  d.statisticOriginal->begin());
    // Looks at the first mLimit flags, which are cells 1 to mLimit.
    const bool anyAvailable = std::any_of(mBlocked.begin(), mBlocked.begin() + static_cast<long>(mLimit),
                                          [](bool blocked) { return !blocked; });
    // Ends the run before KeepFirstPass, so when every cell is blocked at the first pick, per-cell
    // outputs not copied above keep their zeros.
    if (d.family != Family::MoransI && !anyAvailable)
      return NoLocation();
    ComputeScores();
    std::vector<std::size_t> candidates;
    // Goes upwards through the cells, an order Winner needs for its tie rule. NaN is left out
    // because it compares false with everything: as the starting best it would never be replaced
    // or matched, and no winner would result.
    for (std::size_t k = 1; k <= mLimit; ++k)
      if (!mBlocked[k - 1] && mScore[k] != kMissing && !std::isnan(mScore[k]))
        candidates.push_back(k);
    if (d.family == Family::MoransI && candidates.empty())
      return NoLocation();
    if (pick == 1)
      KeepFirstPass();
    // Reached by Geary's C and Ripley's K when cells are free but none has a score. At the first
    // pick the first-pass values have already been kept by then.
    if (candidates.empty())
      return NoLocation();
    // The grid does not change during a run, so one computation serves all picks. Waiting for a
    // candidate also means an out-of-range coordinate raises its error only when a centre is
    // needed.
    if (pick == 1)
      mCentre = Centre();
    const std::size_t winner = Winner(candidates);
    Record(pick, winner);
    if (d.core)
      TakeCore(winner);
    return true;
  }

  // Fills mStatistic for the whole grid, whatever mLimit is. The flag matters only to Ripley's K,
  // which counts the grid cells once.
  void ComputeStatistic(bool first) {
    bool ok = false;
    const bool threeD = d.grid.depths != nullptr;
    const DesignGrid &g = d.grid;
    switch (d.family) {
    case Family::GearysC:
      // The three-dimensional functions take the resolutions before the begins, the
      // two-dimensional ones the begins first; the compiler cannot catch a swap among these
      // doubles.
      if (threeD)
        ReturnLISAGearysC3D(d.x, d.y, *d.z, *d.concentrations, g.nx, g.ny, *g.depths, g.xResolution,
                            g.yResolution, g.xBegin, g.yBegin, d.includes, d.radius, mStatistic, ok);
      else
        ReturnLISAGearysC2D(d.x, d.y, *d.concentrations, g.nx, g.ny, g.xBegin, g.yBegin, g.xResolution,
                            g.yResolution, d.includes, d.radius, mStatistic, ok);
      break;
    case Family::MoransI:
      if (threeD)
        ReturnLISAMoransI3D(d.x, d.y, *d.z, *d.concentrations, g.nx, g.ny, *g.depths, g.xResolution,
                            g.yResolution, g.xBegin, g.yBegin, d.includes, d.radius, mStatistic, ok);
      else
        ReturnLISAMoransI2D(d.x, d.y, *d.concentrations, g.nx, g.ny, g.xBegin, g.yBegin, g.xResolution,
                            g.yResolution, d.includes, d.radius, mStatistic, ok);
      break;
    case Family::RipleysK:
      RipleysK(first);
      ok = true;
      break;
    }
    // Leaves the run by exception instead of returning false, so no message about missing
    // locations is shown for a failed computation.
    if (!ok)
      throw std::runtime_error("the statistic could not be computed");
    // Pads a short result with kMissing and never shortens it. ComputeScores and KeepFirstPass
    // then index up to mCells without a test of their own.
    mStatistic.resize(std::max(mStatistic.size(), mCells + 1), kMissing);
  }

  // K of every cell: the samples within the radius over the share of the grid's cells the
  // cell sees (counted on the first pick, over the whole grid).
  void RipleysK(bool first) {
    // The number of grid cells within the radius depends on the grid alone, so it is kept for
    // later picks; only the sample counts below change.
    if (first) {
      mGridCells = spatialgrid::GridCellsWithin(mAxes, d.radius, false, 0, mAxes.layers.size() - 1);
      mMostCells = mGridCells.empty() ? 0 : *std::max_element(mGridCells.begin(), mGridCells.end());
    }
    const std::vector<long> samples = spatialgrid::PointsWithin(mAxes, spatialgrid::PointsOf(d.x, d.y, d.z),
                                                                d.radius, 0, mAxes.layers.size() - 1);
    // A cell without a grid count keeps kMissing and so never becomes a candidate. For the others,
    // with 3 samples, 5 grid cells in reach and 10 as the largest count, K = 3 / (5 / 10) = 6: a
    // cell at the border is scaled up for the part of its circle outside the grid.
    mStatistic.assign(mCells + 1, kMissing);
    for (std::size_t k = 1; k <= mCells && k <= samples.size(); ++k)
      if (mGridCells[k - 1] > 0 && mMostCells > 0)
        mStatistic[k] = static_cast<double>(samples[k - 1]) /
                        (static_cast<double>(mGridCells[k - 1]) / static_cast<double>(mMostCells));
  }

  // Samples only ever join, so a cell once too near one stays unavailable: only the
  // samples added since the last pick need testing.
  void BlockNearNewSamples() {
    // x sets the number of samples. A y or z array shorter than that makes at() throw instead of
    // reading past its end.
    const std::size_t n = d.x.size() - 1;
    if (mTested >= n)
      return;
    spatialgrid::Points added;
    for (std::size_t i = mTested + 1; i <= n; ++i) {
      added.x.push_back(d.x[i]);
      added.y.push_back(d.y.at(i));
      if (d.grid.depths)
        added.z.push_back(d.z->at(i));
    }
    // Set to the count just collected, so the samples this pick appends are exactly the ones the
    // next call tests.
    mTested = n;
    const double c = d.constraint;
    if (d.family == Family::RipleysK) {
      spatialgrid::MarkReachedCells(
          mAxes, added, c, [c](double distance) { return distance <= c; }, mBlocked);
      return;
    }
    // A distance blocks when, rounded half to even, it is not above the constraint.
    const double reach = std::isfinite(c) ? std::floor(c) + 0.5 : c;
    spatialgrid::MarkReachedCells(
        mAxes, added, reach, [c](double distance) { return std::nearbyint(distance) <= c; }, mBlocked);
  }

  // The ranked value of every cell: the statistic, or its product with the cell's
  // interpolated concentration. The Geary's C and Moran's I designs rank no cell without
  // an interpolated concentration: it would join the samples with the missing-value
  // marker as its concentration.
  void ComputeScores() {
    mScore.assign(mCells + 1, kMissing);
    for (std::size_t k = 1; k <= mCells; ++k) {
      const double s = mStatistic[k];
      if (d.family == Family::RipleysK) {
        // K is ranked as it is, including kMissing, which Pick filters out; no interpolated
        // concentration is involved.
        mScore[k] = s;
        continue;
      }
      const double u = EstimateAt(k);
      // Tested before multiplying: a product with the marker would be an ordinary large number
      // that no longer equals kMissing and could win the search.
      if (s == kMissing || u == kMissing)
        continue;
      // The product designs multiply the plain statistic computed above. With u = 40 and s = 1.5
      // the score is 60, which beats u = 10 and s = 3 with 30 in a search for the largest.
      mScore[k] = d.product ? u * s : s;
    }
  }

  // Stores the first pass for cells 1 to mLimit, along with the unused element 0. Ripley's K and
  // the originalFirst design have stored theirs earlier in Pick.
  void KeepFirstPass() {
    if (d.family == Family::RipleysK)
      return;
    if (d.statisticOriginal && !d.originalFirst)
      std::copy_n(mStatistic.begin(), mLimit + 1, d.statisticOriginal->begin());
    if (d.scoreOriginal)
      std::copy_n(mScore.begin(), mLimit + 1, d.scoreOriginal->begin());
  }

  // Returns false so that Pick can show the message and end the run in one statement.
  bool NoLocation() {
    plova::Inform(kNoLocations);
    return false;
  }

  struct Point {
    double x = 0, y = 0, z = 0;
  };

  // Each axis's smallest and largest cell coordinate rounded half to even (a value beyond
  // the 32-bit range raises the runtime's error 6), the centre halfway between.
  Point Centre() const {
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (mCells < 1)
      return {};
    // Copies that end at mCells, element 0 included, keep coordinates beyond the counted cells out
    // of the extent.
    std::vector<double> x(mX.begin(), mX.begin() + static_cast<long>(mCells) + 1);
    std::vector<double> y(mY.begin(), mY.begin() + static_cast<long>(mCells) + 1);
    modXYPlot::FindWholeNumberExtent(x, y, x0, y0, x1, y1);
    // For coordinates from 2.5 to 9.5 the ends round to 2 and 10 and the centre is 6. The sum is
    // formed in double because two 32-bit values could overflow when added.
    Point centre{(static_cast<double>(x0) + x1) / 2, (static_cast<double>(y0) + y1) / 2, 0};
    if (d.grid.depths) {
      // Starts at element 1; the unused element 0 could otherwise pass for the smallest depth.
      const auto [low, high] =
          std::minmax_element(mZ.begin() + 1, mZ.begin() + static_cast<long>(mCells) + 1);
      centre.z = (static_cast<double>(vbrt::CLng(*low)) + vbrt::CLng(*high)) / 2;
    }
    return centre;
  }

  // Straight-line distance to mCentre, which Pick must have set; depth counts only on a
  // three-dimensional grid.
  double FromCentre(std::size_t k) const {
    const double dx = mX[k] - mCentre.x, dy = mY[k] - mCentre.y;
    if (!d.grid.depths)
      return std::sqrt(dx * dx + dy * dy);
    const double dz = mZ[k] - mCentre.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  }

  // Needs at least one candidate, in ascending order, which Pick ensures. The first loop finds the
  // extreme score, the second chooses among the cells that hold it.
  std::size_t Winner(const std::vector<std::size_t> &candidates) const {
    const bool largest = d.family == Family::GearysC;
    double best = mScore[candidates.front()];
    for (std::size_t k : candidates)
      if (largest ? mScore[k] > best : mScore[k] < best)
        best = mScore[k];
    std::size_t winner = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t k : candidates) {
      // Exact comparison is right here, as best is a copy of one of these scores and not a
      // recomputed value.
      if (mScore[k] != best)
        continue;
      const double distance = FromCentre(k);
      // Strictly nearer, so equal distances keep the lower cell number: cells 12 and 30 at
      // distances 5 and 3 give 30, both at 4 give 12. The test for 0 accepts the first tied cell
      // whatever its distance.
      if (winner == 0 || distance < nearest) {
        winner = k;
        nearest = distance;
      }
    }
    return winner;
  }

  // Appends to all sample arrays in use together, which keeps their indices in step. In the Geary
  // and Moran designs the cell's estimate becomes its concentration; ComputeScores and TakeCore
  // have already turned away cells without one.
  void AddSample(std::size_t cell) {
    d.x.push_back(mX[cell]);
    d.y.push_back(mY[cell]);
    if (d.z)
      d.z->push_back(mZ[cell]);
    if (d.concentrations)
      d.concentrations->push_back(EstimateAt(cell));
  }

  // Writes the pick into its own element and then makes it a sample. After a failed run the
  // elements of the picks not made stay 0.
  void Record(long pick, std::size_t cell) {
    const auto j = static_cast<std::size_t>(pick);
    d.newX[j] = mX[cell];
    d.newY[j] = mY[cell];
    if (d.newZ)
      (*d.newZ)[j] = mZ[cell];
    d.winners[j] = static_cast<long>(cell);
    AddSample(cell);
  }

  // The included cells of the winner's column in every layer, layer by layer.
  void TakeCore(std::size_t winner) {
    const std::size_t perLayer = mAxes.CellsPerLayer();
    // Guards the modulo below against a division by zero.
    if (perLayer == 0)
      return;
    const std::size_t position = (winner - 1) % perLayer + 1;
    for (std::size_t layer = 0; layer < mAxes.layers.size(); ++layer) {
      const std::size_t c = perLayer * layer + position;
      // The winner is already a sample, and adding it again would count it twice. A cell beyond
      // the end of the include array counts as not included.
      if (c == winner || c >= d.includes.size() || !d.includes[c])
        continue;
      // The marker must not enter the samples as a concentration. Ripley's K uses no
      // concentrations, so its core cells need no estimate.
      if (d.family != Family::RipleysK && EstimateAt(c) == kMissing)
        continue;
      // Appended behind the elements reserved for picks: with 3 requested and two core cells from
      // the first pick, those go to elements 4 and 5, while picks 2 and 3 still write elements 2
      // and 3.
      d.newX.push_back(mX[c]);
      d.newY.push_back(mY[c]);
      d.newZ->push_back(mZ[c]);
      AddSample(c);
    }
  }

  Design &d;
  std::vector<double> mX, mY, mZ;
  // mTested is the number of samples whose surroundings are already marked in mBlocked.
  std::size_t mCells = 0, mLimit = 0, mTested = 0;
  spatialgrid::GridAxes mAxes;
  std::vector<bool> mBlocked;
  std::vector<double> mStatistic, mScore;
  std::vector<long> mGridCells;
  long mMostCells = 0;
  Point mCentre;
};

// ok is cleared first, so it is true only if Run reaches its end and reports success; an exception
// on the way leaves it false.
void RunDesign(Design &design, bool &ok) {
  ok = false;
  spatialguard::Completed([&] { ok = DesignRun(design).Run(); });
}

DesignGrid Grid2D(long nx, long ny, double xBegin, double yBegin, double xResolution, double yResolution) {
  return {nx, ny, xBegin, yBegin, xResolution, yResolution, nullptr};
}

// Keeps the address of depths, so the array must outlive the design; here it is the caller's
// argument and does.
DesignGrid Grid3D(long nx, long ny, double xBegin, double yBegin, double xResolution, double yResolution,
                  const std::vector<double> &depths) {
  return {nx, ny, xBegin, yBegin, xResolution, yResolution, &depths};
}

} // namespace

// The one design with originalFirst set: original receives the complete first-pass statistic even
// when no cell is available.
void SampleDesignGearysC2D(std::vector<double> &x, std::vector<double> &y,
                           std::vector<double> &concentrations, long nx, long ny, double xBegin,
                           double yBegin, double xResolution, double yResolution,
                           const std::vector<bool> &includes, const std::vector<double> &estimates,
                           double radius, double constraint, long requested, std::vector<double> &newX,
                           std::vector<double> &newY, std::vector<double> &original, std::vector<double> &,
                           std::vector<long> &winners, bool &ok) {
  Design d{Family::GearysC,
           false,
           false,
           true,
           Grid2D(nx, ny, xBegin, yBegin, xResolution, yResolution),
           x,
           y,
           nullptr,
           &concentrations,
           &estimates,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           nullptr,
           &original,
           nullptr,
           nullptr,
           winners};
  RunDesign(d, ok);
}

// Picks the largest product of Geary's C and estimate. original keeps the plain statistic of the
// first pass, scoreOriginal the product.
void SampleDesignGearysCProduct2D(std::vector<double> &x, std::vector<double> &y,
                                  std::vector<double> &concentrations, long nx, long ny, double xBegin,
                                  double yBegin, double xResolution, double yResolution,
                                  const std::vector<bool> &includes, const std::vector<double> &estimates,
                                  double radius, double constraint, long requested, std::vector<double> &newX,
                                  std::vector<double> &newY, std::vector<double> &original,
                                  std::vector<double> &scoreOriginal, std::vector<double> &scoreFinal,
                                  std::vector<long> &winners, bool &ok) {
  Design d{Family::GearysC,
           true,
           false,
           false,
           Grid2D(nx, ny, xBegin, yBegin, xResolution, yResolution),
           x,
           y,
           nullptr,
           &concentrations,
           &estimates,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           nullptr,
           &original,
           &scoreOriginal,
           &scoreFinal,
           winners};
  RunDesign(d, ok);
}

// original is filled once the first pick has found a free cell, unlike in the two-dimensional
// version, and stays at zeros if all are blocked.
void SampleDesignGearysC3D(std::vector<double> &x, std::vector<double> &y, std::vector<double> &z,
                           std::vector<double> &concentrations, long nx, long ny, double xBegin,
                           double yBegin, double xResolution, double yResolution,
                           const std::vector<double> &depths, const std::vector<bool> &includes,
                           const std::vector<double> &estimates, double radius, double constraint,
                           long requested, std::vector<double> &newX, std::vector<double> &newY,
                           std::vector<double> &newZ, std::vector<double> &original,
                           std::vector<double> &final, bool core, std::vector<long> &winners, bool &ok) {
  Design d{Family::GearysC,
           false,
           core,
           false,
           Grid3D(nx, ny, xBegin, yBegin, xResolution, yResolution, depths),
           x,
           y,
           &z,
           &concentrations,
           &estimates,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           &newZ,
           &original,
           nullptr,
           &final,
           winners};
  RunDesign(d, ok);
}

// As the two-dimensional product design, with depths, and with the core flag handed on to
// TakeCore.
void SampleDesignGearysCProduct3D(std::vector<double> &x, std::vector<double> &y, std::vector<double> &z,
                                  std::vector<double> &concentrations, long nx, long ny, double xBegin,
                                  double yBegin, double xResolution, double yResolution,
                                  const std::vector<double> &depths, const std::vector<bool> &includes,
                                  const std::vector<double> &estimates, double radius, double constraint,
                                  long requested, std::vector<double> &newX, std::vector<double> &newY,
                                  std::vector<double> &newZ, std::vector<double> &original,
                                  std::vector<double> &productOriginal, std::vector<double> &productFinal,
                                  bool core, std::vector<long> &winners, bool &ok) {
  Design d{Family::GearysC,
           true,
           core,
           false,
           Grid3D(nx, ny, xBegin, yBegin, xResolution, yResolution, depths),
           x,
           y,
           &z,
           &concentrations,
           &estimates,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           &newZ,
           &original,
           &productOriginal,
           &productFinal,
           winners};
  RunDesign(d, ok);
}

// Picks the smallest Moran's I. The statistic is not multiplied by the estimates, yet they are
// needed: they decide which cells may win and give each pick its concentration.
void SampleDesignMoransI2D(std::vector<double> &x, std::vector<double> &y,
                           std::vector<double> &concentrations, const std::vector<double> &estimates, long nx,
                           long ny, double xBegin, double yBegin, double xResolution, double yResolution,
                           const std::vector<bool> &includes, double radius, double constraint,
                           long requested, std::vector<double> &newX, std::vector<double> &newY,
                           std::vector<double> &original, std::vector<double> &final,
                           std::vector<long> &winners, bool &ok) {
  Design d{Family::MoransI,
           false,
           false,
           false,
           Grid2D(nx, ny, xBegin, yBegin, xResolution, yResolution),
           x,
           y,
           nullptr,
           &concentrations,
           &estimates,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           nullptr,
           &original,
           nullptr,
           &final,
           winners};
  // One interpolated concentration per cell: a shorter array limits the cells that count.
  d.candidateCells = static_cast<long>(estimates.size() > 1 ? estimates.size() - 1 : 0);
  RunDesign(d, ok);
}

void SampleDesignMoransIProduct2D(std::vector<double> &x, std::vector<double> &y,
                                  std::vector<double> &concentrations, const std::vector<double> &estimates,
                                  long nx, long ny, double xBegin, double yBegin, double xResolution,
                                  double yResolution, const std::vector<bool> &includes, double radius,
                                  double constraint, long requested, std::vector<double> &newX,
                                  std::vector<double> &newY, std::vector<double> &original,
                                  std::vector<double> &productOriginal, std::vector<double> &productFinal,
                                  std::vector<long> &winners, bool &ok) {
  Design d{Family::MoransI,
           true,
           false,
           false,
           Grid2D(nx, ny, xBegin, yBegin, xResolution, yResolution),
           x,
           y,
           nullptr,
           &concentrations,
           &estimates,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           nullptr,
           &original,
           &productOriginal,
           &productFinal,
           winners};
  // An estimates array of 81 elements limits the picks and the per-cell outputs to cells 1 to 80;
  // an empty one leaves no candidate. Testing the size first keeps the subtraction from wrapping
  // around.
  d.candidateCells = static_cast<long>(estimates.size() > 1 ? estimates.size() - 1 : 0);
  RunDesign(d, ok);
}

// Sets no candidateCells: the outputs cover the whole grid, and cells beyond the end of estimates
// drop out through EstimateAt instead.
void SampleDesignMoransI3D(std::vector<double> &x, std::vector<double> &y, std::vector<double> &z,
                           std::vector<double> &concentrations, const std::vector<double> &estimates,
                           const std::vector<bool> &includes, long nx, long ny, double xBegin, double yBegin,
                           double xResolution, double yResolution, const std::vector<double> &depths,
                           double radius, double constraint, long requested, std::vector<double> &newX,
                           std::vector<double> &newY, std::vector<double> &newZ,
                           std::vector<double> &original, std::vector<double> &final, bool core,
                           std::vector<long> &winners, bool &ok) {
  Design d{Family::MoransI,
           false,
           core,
           false,
           Grid3D(nx, ny, xBegin, yBegin, xResolution, yResolution, depths),
           x,
           y,
           &z,
           &concentrations,
           &estimates,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           &newZ,
           &original,
           nullptr,
           &final,
           winners};
  RunDesign(d, ok);
}

void SampleDesignMoransIProduct3D(std::vector<double> &x, std::vector<double> &y, std::vector<double> &z,
                                  std::vector<double> &concentrations, const std::vector<double> &estimates,
                                  const std::vector<bool> &includes, long nx, long ny, double xBegin,
                                  double yBegin, double xResolution, double yResolution,
                                  const std::vector<double> &depths, double radius, double constraint,
                                  long requested, std::vector<double> &newX, std::vector<double> &newY,
                                  std::vector<double> &newZ, std::vector<double> &original,
                                  std::vector<double> &productOriginal, std::vector<double> &productFinal,
                                  bool core, std::vector<long> &winners, bool &ok) {
  Design d{Family::MoransI,
           true,
           core,
           false,
           Grid3D(nx, ny, xBegin, yBegin, xResolution, yResolution, depths),
           x,
           y,
           &z,
           &concentrations,
           &estimates,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           &newZ,
           &original,
           &productOriginal,
           &productFinal,
           winners};
  RunDesign(d, ok);
}

// Works on sample positions alone, so concentrations and estimates are null. ripleysK receives the
// K values from before the first pick.
void SampleDesignRipleysK2D(std::vector<double> &x, std::vector<double> &y, long nx, long ny, double xBegin,
                            double yBegin, double xResolution, double yResolution,
                            const std::vector<bool> &includes, double radius, double constraint,
                            long requested, std::vector<double> &newX, std::vector<double> &newY,
                            std::vector<double> &ripleysK, std::vector<long> &winners, bool &ok) {
  Design d{Family::RipleysK,
           false,
           false,
           false,
           Grid2D(nx, ny, xBegin, yBegin, xResolution, yResolution),
           x,
           y,
           nullptr,
           nullptr,
           nullptr,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           nullptr,
           &ripleysK,
           nullptr,
           nullptr,
           winners};
  RunDesign(d, ok);
}

void SampleDesignRipleysK3D(std::vector<double> &x, std::vector<double> &y, std::vector<double> &z, long nx,
                            long ny, const std::vector<double> &depths, double xResolution,
                            double yResolution, double xBegin, double yBegin,
                            const std::vector<bool> &includes, double radius, double constraint,
                            long requested, std::vector<double> &newX, std::vector<double> &newY,
                            std::vector<double> &newZ, std::vector<double> &ripleysK, bool core,
                            std::vector<long> &winners, bool &ok) {
  // This function receives the resolutions before the begins, while Grid3D wants the begins first,
  // hence the changed order in the call.
  Design d{Family::RipleysK,
           false,
           core,
           false,
           Grid3D(nx, ny, xBegin, yBegin, xResolution, yResolution, depths),
           x,
           y,
           &z,
           nullptr,
           nullptr,
           includes,
           radius,
           constraint,
           requested,
           newX,
           newY,
           &newZ,
           &ripleysK,
           nullptr,
           nullptr,
           winners};
  RunDesign(d, ok);
}

} // namespace modSpatialStatistics
