// The graph contents of the program's set-ups: histograms, cumulative frequency curves,
// the correlation model, the cost curves and the rose diagram.
#include "main/plot/PictureSetupsLibrary.h"

#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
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

clsGraphStructure &ProgramGraph() {
  if (!kova::CurrentSession().Records().graphStructure)
    vbrt::Raise(91);
  return *kova::CurrentSession().Records().graphStructure;
}

// The samples for contents 2 and 43, the blocks for 6 and 44.
bool OfTheSamples(long content) {
  return content == 2 || content == 43;
}

} // namespace

const CurrentAnalyteData &PictureSetupsLibrary::Analyte() const {
  return mSession.Analyte();
}

bool PictureSetupsLibrary::SetupHistogramGraph(DrawContext &draw) {
  const bool samples = OfTheSamples(draw.content);
  const CurrentAnalyteData &a = Analyte();
  return lib::SetupHistogramGraph(draw.content, samples ? a.sampleValues : a.blockValues,
                                  samples ? a.dataIncluded : a.blockIncluded, ProgramGraph(),
                                  GraphInputsOf(draw), kova::CurrentSession().Curves().histogramBinValues,
                                  kova::CurrentSession().Curves().histogramBinFrequencies,
                                  kova::CurrentSession().Settings().numberOfHistogramBins);
}

bool PictureSetupsLibrary::SetupCDFGraph(DrawContext &draw) {
  const bool samples = OfTheSamples(draw.content);
  const CurrentAnalyteData &a = Analyte();
  return lib::SetupCDFGraph(draw.content, samples ? a.sampleValues : a.blockValues,
                            samples ? a.dataIncluded : a.blockIncluded, ProgramGraph(), GraphInputsOf(draw),
                            kova::CurrentSession().Curves().cdfValues,
                            kova::CurrentSession().Curves().cdfFrequencies);
}

bool PictureSetupsLibrary::SetupCorrelationModelGraph(DrawContext &draw) {
  if (!kova::CurrentSession().Records().variographySets)
    vbrt::Raise(91);
  const auto &set = kova::CurrentSession().Records().variographySets->Item(
      std::to_string(kova::CurrentSession().CurrentContaminant()));
  const lib::VariogramInputs variogram{set->Cutoff(kova::CurrentSession().Settings().cutoffIndex),
                                       kova::CurrentSession().Settings().cutoffIndex,
                                       kova::CurrentSession().Settings().showNumberOfPairs, true, true};
  long curves = 0;
  return lib::SetupCorrelationModelGraph(draw.content, variogram, ProgramGraph(), GraphInputsOf(draw),
                                         draw.plotWindow ? draw.plotWindow->ReferenceCircle() : nullptr,
                                         curves);
}

bool PictureSetupsLibrary::SetupCostCurveGraph(DrawContext &draw) {
  if (!kova::CurrentSession().Records().remedialDesign)
    vbrt::Raise(91);
  lib::CostCurveInputs cost;
  cost.risk = kova::CurrentSession().Records().riskParameters;
  cost.ecological = kova::CurrentSession().Records().ecologicalRiskParameters;
  cost.decisionScale = kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScale();
  cost.criterionName = kova::CurrentSession().Records().remedialDesign->SelectedCriteriaFieldName();
  cost.criterionValue = kova::CurrentSession().Records().remedialDesign->SelectedCriteriaValue();
  cost.estimation = CurrentAnalyteEstimation();
  cost.statusBar = draw.statusBar;
  return lib::SetupCostCurveGraph(draw.content, ProgramGraph(), GraphInputsOf(draw), cost);
}

bool PictureSetupsLibrary::SetupRoseDiagram(DrawContext &draw) {
  if (!draw.target || !draw.errorReport)
    vbrt::Raise(91);
  lib::SetupRoseDiagram(*draw.target, draw.plotWindow ? draw.plotWindow->AngleLabel() : nullptr,
                        Analyte().roseValues, *draw.errorReport, *FailuresOf(draw));
  return draw.errorReport->ErrorID() == 0;
}

} // namespace plot
