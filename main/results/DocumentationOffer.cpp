// Which documentation items a picture offers, and which of them the analyst may tick.
#include <set>
#include <vector>

#include "main/results/DocumentationItemLists.h"
#include "main/results/DocumentationState.h"
#include "main/results/DocumentationTracker.h"

namespace {

using documentationlists::Plus;
using documentationlists::Range;

// How items 2 and 3 follow the loaded overlays: None leaves them as offered, Always goes by the
// overlays alone, and TwoDOnly keeps both unusable while the 3D view is shown.
enum class Overlays { None, Always, TwoDOnly };
// AnyMethod skips the kriging check and also accepts a complete second structure for item 9;
// KrigingOnly looks at the first structure alone.
enum class Variography { None, KrigingOnly, AnyMethod };

// One row serves every picture content in `contents`. The initializers in the table are
// positional, so a new field belongs at the end or every row must change.
struct OfferRow {
  std::set<long> contents;
  std::vector<long> items;
  Overlays overlays = Overlays::None;
  bool polygon = false;
  Variography variography = Variography::None;
  bool analysis = false;
};

const std::vector<OfferRow> &OfferTable() {
  using O = Overlays;
  using V = Variography;
  // Built once, on the first call. Each content number stands in a single row; content 8, for
  // example, gets items 2 to 10, 21 and 22.
  static const std::vector<OfferRow> table = {
      {{1}, {2, 3, 4, 5, 21, 22}, O::Always, true, V::None, false},
      {{3, 5, 34}, {4, 5, 8, 9, 21, 22}, O::None, true, V::AnyMethod, false},
      {{7}, {2, 3, 4, 5, 6}, O::TwoDOnly, true, V::None, false},
      {{8, 14}, Plus(Range(2, 10), {21, 22}), O::TwoDOnly, true, V::KrigingOnly, false},
      {{9}, Plus(Range(2, 10), Plus(Range(13, 18), {21, 22})), O::Always, true, V::KrigingOnly, true},
      {{10}, Plus(Range(2, 10), Plus(Range(12, 18), {21, 22})), O::Always, true, V::KrigingOnly, true},
      {{11}, {2, 3, 4, 5, 27}, O::Always, true, V::None, false},
      {{12}, Plus(Range(2, 10), Plus(Range(12, 19), {21, 22})), O::Always, true, V::KrigingOnly, true},
      {{17}, Plus(Range(2, 10), {13, 15, 17, 21, 22}), O::Always, true, V::KrigingOnly, true},
      {{18}, {2, 3, 4, 5, 13, 15, 17, 21, 22}, O::Always, true, V::None, true},
      {{19, 20}, Plus({2, 3, 4, 5}, Plus(Range(13, 18), {21, 22})), O::Always, true, V::None, true},
      {{23, 24}, Plus(Range(2, 9), {21, 23}), O::Always, true, V::KrigingOnly, false},
      {{30, 31}, Plus(Range(2, 6), {22, 23}), O::Always, true, V::None, false},
      {{32}, {2, 3, 4, 5, 13, 16, 17, 21, 22}, O::Always, true, V::None, true},
      {{33}, Plus(Range(2, 10), {13, 16, 17, 21, 22}), O::Always, true, V::KrigingOnly, true},
      {{36}, Plus(Range(2, 10), {21, 22, 26}), O::Always, true, V::KrigingOnly, false},
      {{37}, Plus(Range(2, 6), {21, 22, 25}), O::Always, true, V::None, false},
      {{39}, Plus(Range(2, 6), {12, 18, 22, 23}), O::Always, true, V::None, false},
      {{40}, Plus(Range(2, 6), {19, 22, 23}), O::Always, true, V::None, false},
  };
  return table;
}

// Design kinds that add the estimation and analysis items to a new-sample picture.
const std::set<long> kEstimatingDesigns = {1, 2, 3, 4, 14, 15, 16, 17, 20, 22, 23, 24, 25};
// Kinds 22 to 25 are estimating designs as well and get both sets of items; 21 gets only item 25
// from here.
const std::set<long> kSpatialStatisticDesigns = {21, 22, 23, 24, 25};
const std::set<long> kPriorDataDesigns = {27, 28};
// Each of these is also an estimating design; the medium decides whether item 23 is added.
const std::set<long> kBayesianMediumDesigns = {1, 3, 4, 14, 15, 16, 20};
constexpr long kGeobayesianMedium = 8;

// Applies offers and rules to the tracker's own items. Make has to come before the rules for the
// same items, because offering an item makes it usable again and would undo a rule.
class Offer {
public:
  Offer(clsDocumentationTracker &tracker, const results::DocumentationState &state)
      : mTracker(tracker), mState(state) {}

  // Withdrawing every item clears the ticks of the previous picture. Item 0 is then offered for
  // any picture, even one without a table row.
  void Reset() {
    for (long i = 0; i < clsDocumentationTracker::kItems; ++i)
      Item(i).setAvailable(false);
    Item(0).setAvailable(true);
  }

  void Make(const std::vector<long> &items) {
    for (long i : items)
      Item(i).setAvailable(true);
  }

  // Both items start unusable and each overlay enables its own kind: one drawing and one shape
  // file enable 2 and 3, while an empty overlay list enables neither.
  void OverlayRule(Overlays kind) {
    if (kind == Overlays::None)
      return;
    Item(2).setEnabled(false);
    Item(3).setEnabled(false);
    if (kind == Overlays::TwoDOnly && mState.Show3DView())
      return;
    for (bool shape : mState.OverlayIsShapeFile())
      Item(shape ? 3 : 2).setEnabled(true);
  }

  void PolygonRule() { Item(4).setEnabled(mState.CurrentLayerHasPolygonLevel()); }

  // Items 8 and 9 are switched off first, so a return for a non-kriging method leaves them
  // unusable. The cutoff is read only after that check, since reading it can raise an error when
  // there is no entry.
  void VariographyRule(Variography kind) {
    if (kind == Variography::None)
      return;
    Item(8).setEnabled(false);
    Item(9).setEnabled(false);
    if (kind == Variography::KrigingOnly) {
      const long scheme = mState.ChosenInterpolationScheme();
      if (scheme != 3 && scheme != 4)
        return;
    }
    const results::DocumentationCutoff cutoff = mState.CurrentCutoff();
    Item(8).setEnabled(cutoff.directionIndex != 3);
    const bool complete =
        cutoff.firstStructureComplete || (kind == Variography::AnyMethod && cutoff.secondStructureComplete);
    Item(9).setEnabled(complete);
  }

  // Only items the picture offers are touched, so nothing is usable without being offered.
  void AnalysisRules() {
    // Analysis 1 leaves 13 to 17 all unusable, 2 keeps 13, 3 keeps 14 to 16, and any other value
    // keeps 17. For content 17, which offers 13, 15 and 17, analysis 3 leaves just 15 usable of
    // these.
    const long analysis = mState.SelectedAnalysis();
    const auto keep = [&](long item, bool usable) {
      if (Item(item).Available())
        Item(item).setEnabled(usable);
    };
    keep(13, analysis == 2);
    for (long item : {14, 15, 16})
      keep(item, analysis == 3);
    keep(17, analysis != 1 && analysis != 2 && analysis != 3);
  }

  void Disable(long item) { Item(item).setEnabled(false); }

  // Has to run last: OverlayRule may have enabled items 2 and 3, which stay usable only while the
  // 2D picture is visible and the 3D viewer is not.
  void PlotWindowRule() {
    if (!mState.PictureBoxVisible() || mState.Viewer3DVisible()) {
      Disable(2);
      Disable(3);
    }
  }

  // The reference points into the tracker's shared item, so changes are seen by everyone holding
  // it. An index outside 0 to 27 raises error 9.
  clsAutodocumentation &Item(long index) { return *mTracker.AutoDocumentation(index); }

private:
  clsDocumentationTracker &mTracker;
  const results::DocumentationState &mState;
};

// Applies the row that lists the content and stops there. Without such a row nothing is added to
// item 0.
void OfferByContent(Offer &offer, long content) {
  for (const OfferRow &row : OfferTable()) {
    if (!row.contents.count(content))
      continue;
    offer.Make(row.items);
    offer.OverlayRule(row.overlays);
    if (row.polygon)
      offer.PolygonRule();
    // Content 14 shares its row with content 8, but its interpolation method is offered without
    // being usable.
    if (content == 14)
      offer.Disable(7);
    offer.VariographyRule(row.variography);
    if (row.analysis)
      offer.AnalysisRules();
    return;
  }
}

// Starts from a base every design gets and adds items by kind. Kind 23, for example, adds 7 to 10
// and 13 to 17 as an estimating design, then 25.
void OfferByDesign(Offer &offer, const results::DocumentationState &state) {
  offer.Make({2, 3, 4, 5, 20, 21});
  offer.OverlayRule(Overlays::Always);
  offer.PolygonRule();
  const long kind = state.SampleDesignType();
  if (kind == 5)
    offer.Make({6});
  if (kEstimatingDesigns.count(kind)) {
    offer.Make(Plus({7, 8, 9, 10}, Range(13, 17)));
    if (kind == 4 || kind == 16)
      offer.Disable(7);
    offer.VariographyRule(Variography::KrigingOnly);
    const long scheme = state.ChosenInterpolationScheme();
    // Nearest and natural neighbour leave item 10 offered but unusable.
    if (scheme == 1 || scheme == 5)
      offer.Disable(10);
    offer.AnalysisRules();
  }
  if (kSpatialStatisticDesigns.count(kind))
    offer.Make({25});
  if (kPriorDataDesigns.count(kind))
    offer.Make({23});
  // The medium is read only for the kinds in the set.
  if (kBayesianMediumDesigns.count(kind) && state.MediaId() == kGeobayesianMedium)
    offer.Make({23});
}

} // namespace

// Contents 13 and 42 are sample designs, whose items depend on the design kind; all others go
// through the table.
void clsDocumentationTracker::BuildAutodocumentation(long alPictureID,
                                                     const results::DocumentationState &state) {
  Offer offer(*this, state);
  offer.Reset();
  if (alPictureID == 13 || alPictureID == 42)
    OfferByDesign(offer, state);
  else
    OfferByContent(offer, alPictureID);
  offer.PlotWindowRule();
}
