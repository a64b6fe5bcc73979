// The graph contents of the program's set-ups: histograms, cumulative frequency curves,
// the correlation model, the cost curves and the rose diagram.
#include "main/plot/PictureSetupsLibrary.h"

#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureSetupsSupport.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/modGraphicFunctionsLibrarySetups.h"
#include "platform/vbrt/RtError.h"

namespace plot {

namespace {

namespace lib = modGraphicFunctionsLibrary;

// The reference is to the session's own graph description, so what a filler writes through it
// stays with the session. A session without one raises error 91, which lets the callers
// dereference without a check of their own.
clsGraphStructure &GraphOf(const kova::Session &session) {
  if (!session.Records().graphStructure)
    vbrt::Raise(91);
  return *session.Records().graphStructure;
}

// The samples for contents 2 and 43, the blocks for 6 and 44.
bool OfTheSamples(long content) {
  // The test names only the two sample contents; any other content number counts as blocks for the
  // callers.
  return content == 2 || content == 43;
}

} // namespace

const CurrentAnalyteData &PictureSetupsLibrary::Analyte() const {
  return mSession.Analyte();
}

bool PictureSetupsLibrary::SetupHistogramGraph(DrawContext &draw) {
  // One flag picks both the values and the include flags below, because the two arrays are read
  // side by side: sample values with block flags would include or drop the wrong entries.
  const bool samples = OfTheSamples(draw.content);
  const CurrentAnalyteData &a = Analyte();
  return lib::SetupHistogramGraph(
      draw.content, samples ? a.sampleValues : a.blockValues, samples ? a.dataIncluded : a.blockIncluded,
      GraphOf(mSession), GraphInputsOf(draw, mSession), mSession.Curves().histogramBinValues,
      mSession.Curves().histogramBinFrequencies, mSession.Settings().numberOfHistogramBins);
}

bool PictureSetupsLibrary::SetupCDFGraph(DrawContext &draw) {
  // The same choice as for the histogram: content 43 takes the sample values with their flags,
  // content 44 the block values with theirs.
  const bool samples = OfTheSamples(draw.content);
  const CurrentAnalyteData &a = Analyte();
  return lib::SetupCDFGraph(draw.content, samples ? a.sampleValues : a.blockValues,
                            samples ? a.dataIncluded : a.blockIncluded, GraphOf(mSession),
                            GraphInputsOf(draw, mSession), mSession.Curves().cdfValues,
                            mSession.Curves().cdfFrequencies);
}

// Needs the session's variography sets and raises error 91 without them, before anything is looked
// up. A draw without a plot window is accepted and hands the filler a null reference circle.
bool PictureSetupsLibrary::SetupCorrelationModelGraph(DrawContext &draw) {
  if (!mSession.Records().variographySets)
    vbrt::Raise(91);
  // The sets are keyed by text, not by position: contaminant 3 is looked up as "3". Passing the
  // bare number would ask for something else.
  const auto &set = mSession.Records().variographySets->Item(std::to_string(mSession.CurrentContaminant()));
  const kova::ProjectSettings &settings = mSession.Settings();
  // The cutoff and its index come from the same setting, so the filler gets a matching pair.
  const lib::VariogramInputs variogram{set->Cutoff(settings.cutoffIndex), settings.cutoffIndex,
                                       settings.showNumberOfPairs, true, true};
  // The call needs a variable for this argument; its value is not read afterwards.
  long curves = 0;
  return lib::SetupCorrelationModelGraph(
      draw.content, variogram, GraphOf(mSession), GraphInputsOf(draw, mSession),
      draw.plotWindow ? draw.plotWindow->ReferenceCircle() : nullptr, curves);
}

// The remedial design must exist, since the scale and the criterion are read from it, and so must
// the estimation collection, whose absence raises inside CurrentAnalyteEstimation. The two risk
// records are passed on as they are, null included.
bool PictureSetupsLibrary::SetupCostCurveGraph(DrawContext &draw) {
  const kova::ProjectRecords &records = mSession.Records();
  if (!records.remedialDesign)
    vbrt::Raise(91);
  lib::CostCurveInputs cost;
  cost.risk = records.riskParameters;
  cost.ecological = records.ecologicalRiskParameters;
  // The decision scale depends on the medium; without a media record the design is asked for
  // medium 0.
  cost.decisionScale =
      records.remedialDesign->DecisionFrameworkScaleOf(records.mediaData ? records.mediaData->MediaId() : 0);
  cost.criterionName = records.remedialDesign->SelectedCriteriaFieldName();
  cost.criterionValue = records.remedialDesign->SelectedCriteriaValue();
  cost.estimation = CurrentAnalyteEstimation(mSession);
  cost.statusBar = draw.statusBar;
  return lib::SetupCostCurveGraph(draw.content, GraphOf(mSession), GraphInputsOf(draw, mSession), cost);
}

bool PictureSetupsLibrary::SetupRoseDiagram(DrawContext &draw) {
  // Both are dereferenced in the call below, so they are checked first; the plot window may be
  // absent, and its label is then null.
  if (!draw.target || !draw.errorReport)
    vbrt::Raise(91);
  // FailuresOf returns a shared pointer by value; the temporary lives until this call ends, so the
  // reference is good for the call but must not be kept beyond it.
  lib::SetupRoseDiagram(*draw.target, draw.plotWindow ? draw.plotWindow->AngleLabel() : nullptr,
                        Analyte().roseValues, *draw.errorReport, *FailuresOf(draw));
  // Success is read from the error report rather than from the filler: an ErrorID of 0 gives true,
  // any other number false. An error already in the report before the call would count as well,
  // unless the filler clears it.
  return draw.errorReport->ErrorID() == 0;
}

} // namespace plot
