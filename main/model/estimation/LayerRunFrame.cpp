/*
 * Carries one estimation method through a whole run: RunLayerFrame makes a FrameRun, which calls
 * the method's prepare, then its estimate for the super blocks of the interpolated layers, then
 * finish, and last examines the results. The steps return nothing, so success is read from the
 * shared error report after each of them, and exceptions are turned into entries of the same
 * report. Progress and cancelling go through RunProgress, which exists only once the grid and
 * layers have passed their check. The free functions below hold the index arithmetic between super
 * blocks, layer masks and result arrays.
 */
#include "main/model/estimation/LayerRunFrame.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/AnalystMessages.h"
#include "main/model/ProgressWindows.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/SamplesBeyondReach.h"
#include "main/model/estimation/modGeneralModelingEstimation.h"
#include "platform/gislib/Parallel.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace estimation {

namespace {

using Clock = std::chrono::steady_clock;

std::string PercentComplete(double fraction) {
  char text[48];
  std::snprintf(text, sizeof text, "Percent Complete %.2f%%", fraction * 100);
  return text;
}

// What one run tells its feedback: the layers on the run's own line, the share of the
// layer done on the line below it, the estimated time remaining below that. A run given no
// feedback shows a window of its own, which closes when the run ends.
class RunProgress {
public:
  RunProgress(kova::Feedback *given, long layerCount) : mLayers(given) {
    if (!mLayers) {
      mOwned = model::CreateEstimationWindow();
      mLayers = mOwned.get();
    }
    // The main bar counts all layers, also those that are not interpolated; the bar below it
    // counts percent of one layer.
    mLayers->SetMaximum(double(layerCount));
    Share().SetMaximum(100);
    if (mOwned)
      Show("Layer", 0, "Percent Complete 0%", 0);
  }
  void Show(const std::string &mainCaption, long mainValue, const std::string &subCaption, long subValue) {
    mLayers->SetText(mainCaption);
    mLayers->SetProgress(double(mainValue));
    Share().SetText(subCaption);
    Share().SetProgress(double(subValue));
    Share().Child().SetText(mRemaining);
  }
  void SetRemaining(const std::string &remaining) { mRemaining = "Estimated Time Remaining: " + remaining; }
  bool Canceled() { return mLayers->IsCanceled(); }
  // After a cancel, an error or the end: a window of this run goes; a caller's stays.
  void Close() {
    if (!mOwned)
      return;
    mOwned.reset();
    // The old pointer would dangle once the window is gone; with the silent feedback in its place,
    // later calls still have an object to reach. A second Close finds no window and returns.
    mLayers = &kova::NoFeedback();
  }

private:
  kova::Feedback &Share() { return mLayers->Child(); }
  kova::Feedback *mLayers;
  std::unique_ptr<kova::Feedback> mOwned;
  std::string mRemaining = "Estimated Time Remaining: Calculating...";
};

std::string LayerCaption(long i, long n) {
  return "Layer " + std::to_string(i) + " of " + std::to_string(n);
}

// The state of one run. It keeps references to the context and the method, so both must outlive
// it, and it is meant for a single call of Run: the counters are not set back.
class FrameRun {
public:
  FrameRun(const EstimationContext &context, const MethodSteps &method)
      : c(context), m(method), errors(context.errors) {}

  void Run() {
    if (!GridAndLayersAreSet())
      return;
    const colLayer &layers = *c.settings.Layers();
    n = layers.Count();
    // Made after the grid check, so a refused grid opens no window. The reference stays valid
    // after Close, which empties the RunProgress but leaves it in the optional.
    RunProgress &progress = window.emplace(c.progress, n);
    m.prepare();
    if (Failed())
      return;
    const clsGridDefinition &grid = *c.settings.GridDefinition();
    modGeneralModeling::CalculateGridSuperBlocks(grid.NumberOfX(), grid.NumberOfY(), m.superBlockSize,
                                                 division.fullX, division.fullY, division.remainderX,
                                                 division.remainderY, errors);
    if (Failed())
      return;
    perLayer = division.Count();
    // Counted before the first layer because the remaining time is measured against the super
    // blocks of interpolated layers only. Layers are looked up by their 1-based number written as
    // text.
    for (long i = 1; i <= n; ++i)
      if (layers.Item(std::to_string(i))->Interpolate())
        ++interpolated;
    for (long i = 1; i <= n; ++i)
      if (!RunLayer(i, layers.Item(std::to_string(i))))
        return;
    // Asked once more so that a cancel during trailing layers that are not interpolated still
    // stops the run before finish.
    if (Canceled())
      return;
    progress.SetRemaining(Remaining(double(done) * perLayer));
    progress.Show(LayerCaption(n, n), n, "Percent Complete 100%", 100);
    m.finish();
    // The finite check comes before the reports, so the analyst is not told of unestimated blocks
    // in results that are then refused.
    if (Failed() || !ResultsAreFinite())
      return;
    modGeneralModeling::ReportUnestimatedValues(m.finalEstimate(), c.blockIncluded, c.showMessages);
    ReportSamplesBeyondReach();
    progress.Close();
  }

  // Closes the window after a failed step; true when the run must end.
  [[nodiscard]] bool Failed() {
    // Zero means no failure. The window is tested because this may be asked before one exists.
    if (errors.ErrorID() == 0)
      return false;
    if (window)
      window->Close();
    return true;
  }

private:
  // A grid without blocks or sizes, or no layers, never reaches a library.
  bool GridAndLayersAreSet() {
    const auto &grid = c.settings.GridDefinition();
    const auto &layers = c.settings.Layers();
    // Without a grid the refusal stays empty and the general message further down is given
    // instead.
    if (const std::string refusal = grid ? EmptyGridRefusal(*grid) : ""; !refusal.empty()) {
      errors.setErrorDescription(refusal);
      errors.setErrorID(-1);
      return false;
    }
    if (grid && layers && layers->Count() > 0 && grid->NumberOfX() > 0 && grid->NumberOfY() > 0 &&
        grid->XSize() > 0 && grid->YSize() > 0)
      return true;
    errors.setErrorDescription("The estimation grid or its layers are not defined. Define the grid and the "
                               "layers and try again.");
    errors.setErrorID(-1);
    return false;
  }

  // Two-dimensional samples and blocks all lie at depth 0: only three-dimensional data can
  // leave samples out of every block's reach.
  void ReportSamplesBeyondReach() {
    std::vector<LayerBeyondReach> beyond;
    if (m.usesSearchRadius && c.threeDimensional)
      beyond = SamplesBeyondVerticalReach(c.samples, c.settings);
    // Written even when no sample is beyond reach, so the text of an earlier run does not stay in
    // the caller's note.
    if (c.note)
      *c.note = SamplesBeyondReachNote(beyond);
    if (c.showMessages && !beyond.empty())
      model::TellAnalyst(SamplesBeyondReachMessage(beyond, c.settings));
  }

  // An infinite or undefined estimate is no estimate: the run fails instead of handing it on.
  [[nodiscard]] bool ResultsAreFinite() {
    // The estimates come first because NonFiniteResults takes the number of entries from the first
    // array. A finite estimate with an infinite variance fails the run too.
    std::vector<const std::vector<double> *> results{&m.finalEstimate()};
    if (m.finalVariance)
      results.push_back(&m.finalVariance());
    const clsGridDefinition &grid = *c.settings.GridDefinition();
    const std::string refusal = NonFiniteResults(results, grid.NumberOfX(), grid.NumberOfY());
    if (refusal.empty())
      return true;
    errors.setErrorDescription(refusal);
    errors.setErrorID(6);
    window->Close();
    return false;
  }

  bool Canceled() {
    if (!window->Canceled())
      return false;
    window->Close();
    // A library call stopped by the cancel left its own reason; the run was cancelled.
    errors.setErrorDescription("");
    errors.setErrorID(-1);
    return true;
  }

  // Progress in super blocks over the whole run. With 3 layers, 2 of them interpolated, and 6
  // super blocks each, the fifth super block of the second interpolated layer passes 1 * 6 + 4 =
  // 10 units done of 12.
  std::string Remaining(double unitsDone) const {
    return modGeneralModeling::FormatEstimatedTimeRemaining(start, Clock::now(), unitsDone,
                                                            double(perLayer) * interpolated);
  }

  // False ends the run. A layer that is not interpolated returns true at once and does not raise
  // done.
  bool RunLayer(long i, const std::shared_ptr<clslayer> &layer) {
    // Starts at -1 so that, once raised, it is the number of super blocks before the current one:
    // of 6, the first shows 0.00% and the fourth 3 / 6 = 50.00%.
    long counter = -1;
    window->Show(LayerCaption(i, n), i - 1, "Percent Complete 0%", 0);
    if (!layer->Interpolate())
      return true;
    // The layer the method's writers and readers work on.
    c.settings.Layers()->setLayerBeingInterpolatedID(i);
    if (Canceled())
      return false;
    // One super block at a time, in the order of LayerSuperBlocks.
    for (long at = 0; at < division.Count(); ++at) {
      // Turns the running index into super row and column: with 3 across, at = 4 gives row 4 / 3 +
      // 1 = 2 and column 4 % 3 + 1 = 2.
      SuperBlock block = LayerSuperBlock(*c.settings.GridDefinition(), division, m.superBlockSize, i, layer,
                                         at / division.Across() + 1, at % division.Across() + 1);
      ++counter;
      // The counter has already moved, so a super block left out here still counts as done in the
      // share and the time. The block is passed changeable because the method may shrink it before
      // estimate sees it.
      if (m.runs && !m.runs(block))
        continue;
      window->SetRemaining(Remaining(double(done) * perLayer + counter));
      const double fraction = double(counter) / double(perLayer);
      window->Show(LayerCaption(i, n), i - 1, PercentComplete(fraction), std::lround(fraction * 100));
      {
        // Within a super block the library asks again every thousand blocks.
        gislib::ScopedInterruptCheck interrupt([&] {
          window->Show(LayerCaption(i, n), i - 1, PercentComplete(fraction), std::lround(fraction * 100));
          return window->Canceled();
        });
        // The inner braces limit the interrupt check to this call; it refers to locals of this
        // loop pass and must not outlive them.
        m.estimate(block);
      }
      // Cancel is asked first: a stopped library call may also have set an error, and Canceled
      // replaces that with -1 and an empty description.
      if (Canceled() || Failed())
        return false;
    }
    window->SetRemaining(Remaining(double(done) * perLayer + counter));
    window->Show(LayerCaption(i, n), i - 1, "Percent Complete 100%", 100);
    ++done;
    return true;
  }

  const EstimationContext &c;
  const MethodSteps &m;
  clsErrorReport &errors;
  std::optional<RunProgress> window;
  SuperBlockDivision division;
  long n = 0, perLayer = 0, interpolated = 0, done = 0;
  // Taken when the run object is made, so the time spent in prepare counts as elapsed.
  Clock::time_point start = Clock::now();
};

} // namespace

// Only the last column or row of super blocks can be short, so origins are counted in full sizes.
// With size 50, fullX 2 and remainderX 20, k = 3 gives width 20 and an origin 100 block widths
// from Xbegin.
SuperBlock LayerSuperBlock(const clsGridDefinition &grid, const SuperBlockDivision &division, long size,
                           long layerNumber, const std::shared_ptr<clslayer> &layer, long j, long k) {
  SuperBlock block;
  block.j = j;
  block.k = k;
  block.size = size;
  block.width = k <= division.fullX ? size : division.remainderX;
  block.height = j <= division.fullY ? size : division.remainderY;
  block.x0 = grid.Xbegin() + double(k - 1) * double(size) * grid.XSize();
  block.y0 = grid.Ybegin() + double(j - 1) * double(size) * grid.YSize();
  // The extent of the whole grid, not of this super block; CutToBlocksToRedo needs nx to find a
  // row in the layer's mask.
  block.nx = grid.NumberOfX();
  block.ny = grid.NumberOfY();
  block.layerNumber = layerNumber;
  block.layer = layer;
  return block;
}

std::vector<SuperBlock> LayerSuperBlocks(const clsGridDefinition &grid, const SuperBlockDivision &division,
                                         long size, long layerNumber,
                                         const std::shared_ptr<clslayer> &layer) {
  std::vector<SuperBlock> blocks;
  // A negative count turned into an unsigned size would ask for an enormous reserve and throw.
  blocks.reserve(std::size_t(std::max(0L, division.Count())));
  for (long j = 1; j <= division.Up(); ++j)
    for (long k = 1; k <= division.Across(); ++k)
      blocks.push_back(LayerSuperBlock(grid, division, size, layerNumber, layer, j, k));
  return blocks;
}

// Keeps the south-west corner and moves only the far edges. With nx 10, size 5, j 1 and k 2, a
// single flag at 18 lies in row 2 (first = 16) at q = 3, so the block becomes 3 wide and 2 high.
// Without a flag both become 0, and the caller must leave the block out.
bool CutToBlocksToRedo(SuperBlock &block, const std::vector<bool> &redo) {
  long rows = 0, columns = 0;
  for (long r = 1; r <= block.height; ++r) {
    const long first = block.nx * ((block.j - 1) * block.size + r - 1) + (block.k - 1) * block.size + 1;
    // Searched from the right, so the first hit is the row's outermost one and the rest of the row
    // needs no look.
    for (long q = block.width; q >= 1; --q)
      if (redo.at(std::size_t(first + q - 1))) {
        rows = r;
        columns = std::max(columns, q);
        break;
      }
  }
  block.width = columns;
  block.height = rows;
  return rows > 0;
}

// Entry 0 is not examined, and a block counts once however many arrays are bad there. An array
// shorter than the first passes as finite beyond its end.
std::string NonFiniteResults(const std::vector<const std::vector<double> *> &results, long nx, long ny) {
  const std::size_t perLayer = std::size_t(std::max(1L, nx * ny));
  std::size_t count = 0, first = 0;
  const std::size_t blocks = results.empty() ? 0 : results.front()->size();
  for (std::size_t t = 1; t < blocks; ++t) {
    bool finite = true;
    for (const auto *array : results)
      finite = finite && (t >= array->size() || std::isfinite((*array)[t]));
    if (finite)
      continue;
    if (count++ == 0)
      first = t;
  }
  if (count == 0)
    return {};
  // Back from the 1-based entry to its place: with nx 10 and ny 5, entry 73 gives 72 / 50 + 1 =
  // layer 2, then 22 within the layer, which is row 3, column 3.
  const std::size_t inLayer = (first - 1) % perLayer;
  return "The estimates of " + std::to_string(count) +
         " block(s) are not finite numbers (the first in layer " +
         std::to_string((first - 1) / perLayer + 1) + ", row " +
         std::to_string(inLayer / std::size_t(std::max(1L, nx)) + 1) + ", column " +
         std::to_string(inLayer % std::size_t(std::max(1L, nx)) + 1) +
         "): the sample values or the correlation model (its sill) are too large to compute with. Check the "
         "sample values and the correlation model and try again.";
}

void RunLayerFrame(const EstimationContext &context, const MethodSteps &method) {
  clsErrorReport &errors = context.errors;
  ErrorLocationScope scope(errors, method.locationName);
  // Made outside the try block so that the handlers can still reach it and close its window.
  FrameRun run(context, method);
  try {
    run.Run();
  } catch (const vbrt::RtError &error) {
    errors.setErrorDescription(error.Description());
    // The number must be set before Failed is called, which does nothing while ErrorID is 0.
    errors.setErrorID(error.Number());
    // The run ends here either way; only the window is closed.
    static_cast<void>(run.Failed());
  } catch (const std::exception &error) {
    errors.setErrorDescription(error.what());
    errors.setErrorID(51);
    static_cast<void>(run.Failed());
  }
}

} // namespace estimation
