/*
 * Turns the rule inputs into truths with three outcomes: true, false, or no value when an input
 * that is needed is missing. And, Or, Not and IsOneOf carry a missing value through, and the named
 * conditions are built from them or read straight from the inputs. ComputeRunConditions gives
 * plain booleans instead, so there a missing canvas yields False for NoCanvasEvent, not a skipped
 * rule.
 */
#include "main/ui/commandstate/NamedConditions.h"

#include <algorithm>

#include "main/core/clsAnalysisTypes.h"
#include "main/core/MediaAnalysisCompatibility.h"

namespace commandstate {

Truth And(std::initializer_list<Truth> terms) {
  bool all = true;
  for (const Truth &t : terms) {
    // A missing term outweighs a false one: And({false, no value}) has no value, so the control
    // keeps its state and is not disabled.
    if (!t)
      return std::nullopt;
    all = all && *t;
  }
  return all;
}

Truth Or(std::initializer_list<Truth> terms) {
  bool any = false;
  for (const Truth &t : terms) {
    // Likewise Or({true, no value}) has no value, although one term is already true.
    if (!t)
      return std::nullopt;
    any = any || *t;
  }
  return any;
}

Truth Not(Truth term) {
  if (!term)
    return std::nullopt;
  return !*term;
}

Truth IsOneOf(std::optional<long> value, std::initializer_list<long> values) {
  if (!value)
    return std::nullopt;
  return std::find(values.begin(), values.end(), *value) != values.end();
}

RunConditions ComputeRunConditions(const CommandStateInputs &in, bool emptyFileRules) {
  RunConditions run;
  run.NoCanvasEvent = in.canvas && !in.canvas->CanvasEventInProgress();
  run.ProjectIsOpen = !in.projectFileName.empty();
  run.ContentNotIn_5_12_13_40 = emptyFileRules || !*IsOneOf(in.pictureContent, {5, 12, 13, 40});
  return run;
}

Truth PictureShown(const CommandStateInputs &in) {
  return !in.nullPictureIsShown;
}

Truth Pooled(const CommandStateInputs &in) {
  // The pooled entry is numbered past the real contaminants: with 4 of them, number 5 is pooled
  // and number 4 is not.
  return in.currentContaminantNumber > in.numberOfContaminants;
}

Truth Assigned(const CommandStateInputs &in) {
  return in.currentContaminantIsOfficiallyAssigned;
}

Truth Compatible(const CommandStateInputs &in) {
  if (!in.mediaId || !in.selectedAnalysis)
    return std::nullopt;
  return kova::analyses::MediaTypeAndAnalysisTypeAreCompatible(*in.mediaId, *in.selectedAnalysis);
}

Truth NoLegendContent(const CommandStateInputs &in) {
  return in.pictureContentHasNoColorLegend;
}

Truth Geobayesian(const CommandStateInputs &in) {
  return IsOneOf(in.mediaId, {8});
}

Truth GalleryData(const CommandStateInputs &in) {
  return IsOneOf(in.mediaId, {10});
}

Truth Custom(const CommandStateInputs &in) {
  if (!in.selectedAnalysis)
    return std::nullopt;
  return *in.selectedAnalysis >= kova::analyses::kFirstCustom;
}

Truth CanvasToolFree(const CommandStateInputs &in) {
  return And({PictureShown(in), Not(NoLegendContent(in)), !in.showPicturesIn3D});
}

Truth AnalysisIs(const CommandStateInputs &in, std::initializer_list<long> analyses) {
  return IsOneOf(in.selectedAnalysis, analyses);
}

Truth MediumIs(const CommandStateInputs &in, std::initializer_list<long> media) {
  return IsOneOf(in.mediaId, media);
}

Truth ContentIs(const CommandStateInputs &in, std::initializer_list<long> contents) {
  return IsOneOf(in.pictureContent, contents);
}

} // namespace commandstate
