/*
 * Completes the description of each kind of graph and, except in SetupStoredResultGraph, hands it
 * to clsGeneralGrapher and returns a bool from the drawing. A set-up first loads its lines or
 * bars, then states in a Completion how it differs from the common case, and CompleteGraph carries
 * out the shared steps in a fixed order. The data must be in the graph by then, because the plot
 * limits and the scale are set there. The variogram and cost curve set-ups take their arrays from
 * the current session, so these must be filled beforehand.
 */
#include "main/plot/modGraphicFunctionsLibrarySetups.h"

#include <QObject>
#include <functional>

#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/modGeneralModeling.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/clsGeneralGrapher.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "main/plot/modMapTargets.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

using plot::drawing::ShowTheCanvas;

namespace {

// The values a graph's title fields may need besides the analyte; a graph leaves the
// others empty.
struct TitleValues {
  long ecologicalBasis = 0;
  std::shared_ptr<clsGeospatialParameters> estimation;
  std::shared_ptr<clsRiskParameters> risk;
  std::shared_ptr<clsEcologicalRiskParameters> ecological;
  long decisionScale = 0;
  std::string criterionName;
  double criterionValue = 0;
  double cutoffValue = 0;
  // Both are on unless a graph turns them off; FillTitles then passes null for the layers or
  // analysis types even when the inputs have them.
  bool withLayers = true, withAnalysisTypes = true;
};

// How a set-up completes its description: the title key and content, the reference shape,
// and where its own steps fall among the common ones.
struct Completion {
  // The key selects the title and axis format sets, while the content goes to the plot limits and
  // is recorded in the graph. They usually hold the same number, but a stored result uses its name
  // as the key.
  std::string key;
  long content = 0;
  // The content the titles are chosen for, when not the content itself.
  long titleContent = 0;
  std::string analyteName, casNumber;
  TitleValues titles;
  QObject *reference = nullptr;
  bool titlesBeforeTargets = false; // the correlation model graph
  bool contentBeforeLimits = false; // correlation model and Beta graphs
  // afterTargets is called only when the titles follow the targets; with titlesBeforeTargets set
  // it is ignored. beforeScale runs once the limits are known, so it can override them.
  std::function<void(clsGraphStructure &)> afterTargets, beforeScale;
};

QObject *AsObject(forms::Canvas *canvas) {
  // Gives null for a null canvas and for one whose class does not derive from QObject.
  return dynamic_cast<QObject *>(canvas);
}

void FillTitles(clsGraphStructure &graph, const GraphInputs &in, const Completion &c) {
  if (!in.titles)
    vbrt::Raise(91);
  const TitleValues &t = c.titles;
  // A title content of 0 means that none was set, and the content itself is used.
  SetGraphTitlesAndFormats(c.key, c.titleContent ? c.titleContent : c.content,
                           {.analyteName = c.analyteName,
                            .casNumber = c.casNumber,
                            .media = in.media,
                            .layers = t.withLayers ? in.layers : nullptr,
                            .analysisTypes = t.withAnalysisTypes ? in.analysisTypes : nullptr,
                            .estimation = t.estimation,
                            .risk = t.risk,
                            .ecologicalRisk = t.ecological,
                            .criteriaName = t.criterionName,
                            .criteriaValue = t.criterionValue,
                            .cutoffValue = t.cutoffValue,
                            .decisionScale = t.decisionScale},
                           graph, *in.titles, t.ecologicalBasis);
}

void SetContent(clsGraphStructure &graph, const GraphInputs &in, long content) {
  // The only test of the properties in this file. CompleteGraph dereferences them without another
  // one, so this has to run first. 91 is the Visual Basic error for an object that is not set.
  if (!in.properties)
    vbrt::Raise(91);
  graph.PaperStyle = in.properties->PaperStyle();
  graph.PictureContent = static_cast<double>(content);
}

// Steps 1 to 8 of every graph set-up: title and axis format sets, drawing target, titles,
// plot limits, scale, source, content, and what the picture properties record of it.
void CompleteGraph(clsGraphStructure &graph, const GraphInputs &in, const Completion &c) {
  // Tested before anything is written, so missing titles or formats leave the graph as the set-up
  // loaded it. Missing properties are noticed only later, in SetContent, when the graph is already
  // partly completed.
  if (!in.titles || !in.axisFormats)
    vbrt::Raise(91);
  graph.TitleInformation = in.titles->Item(c.key);
  graph.AxisFormat = in.axisFormats->Item(c.key);
  const auto targets = [&] {
    graph.ReferenceObject = c.reference;
    graph.PictureBox = in.target;
    graph.TheForm = in.form;
  };
  // Both branches fill the titles and set the targets exactly once; only the order differs.
  if (c.titlesBeforeTargets) {
    FillTitles(graph, in, c);
    targets();
  } else {
    targets();
    if (c.afterTargets)
      c.afterTargets(graph);
    FillTitles(graph, in, c);
  }
  if (c.contentBeforeLimits)
    SetContent(graph, in, c.content);
  SetGraphPlotLimits(graph, c.content);
  // The place to replace computed limits: the scale is worked out next, so a limit changed after
  // it would not be taken into account.
  if (c.beforeScale)
    c.beforeScale(graph);
  SetGraphScale(graph);
  // Without a source the graph keeps the source box it already had.
  if (in.source)
    graph.SourcePictureBox = AsObject(in.source);
  if (!c.contentBeforeLimits)
    SetContent(graph, in, c.content);
  // SetContent has run by now on either path and has raised an error if the properties were
  // missing; moving this line above it would lose that protection.
  clsPictureProperties &properties = *in.properties;
  properties.setCurrentXAxisNumberFormat(graph.XAxisFontType);
  properties.setCurrentYAxisNumberFormat(graph.YAxisFontType);
  // A graph has no third axis, so the title left by an earlier map is cleared. The other titles
  // and formats are copied from the graph and therefore have to come after FillTitles.
  properties.setCurrentZAxisTitle("");
  properties.setCurrentYAxisTitle(graph.YAxisTitle);
  properties.setCurrentXAxisTitle(graph.XAxisTitle);
}

QObject *PlotWindowReference(const GraphInputs &in) {
  // Null without a plot window; a set-up that can run without one supplies its own reference shape
  // instead.
  return in.plotWindow ? in.plotWindow->ReferenceCircle() : nullptr;
}

Completion Basic(long content, const GraphInputs &in) {
  Completion c;
  // Content 43 gives the key "43".
  c.key = std::to_string(content);
  c.content = content;
  c.analyteName = in.analyteName;
  c.casNumber = in.casNumber;
  c.reference = PlotWindowReference(in);
  return c;
}

void UseUnitScale(clsGraphStructure &graph) {
  graph.ScaleToUnity = true;
}

// Empties the last panel of the status bar.
void ClearLastStatusPanel(QObject *statusBar) {
  // Panels count from 1, so the number of panels is also the index of the last one.
  modMapTargets::SetStatusPanelText(statusBar, modMapTargets::StatusPanelCount(statusBar), "");
}

} // namespace

bool SetupHistogramGraph(long pictureContent, const std::vector<double> &values,
                         const std::vector<bool> &include, clsGraphStructure &graph,
                         const GraphInputs &inputs, std::vector<double> &binValues,
                         std::vector<long> &binFrequencies, long bins) {
  // Loaded before CompleteGraph, which derives the limits from the graph. The bin values and
  // frequencies are passed back to the caller through the two vectors.
  LoadHistogramGraphBars(values, include, binValues, binFrequencies, bins, graph);
  CompleteGraph(graph, inputs, Basic(pictureContent, inputs));
  ShowTheCanvas(inputs.plotWindow);
  // The failures object is dereferenced without a test here and in every other function of this
  // file that draws, so the caller must always supply one.
  return clsGeneralGrapher(*inputs.failures).DrawTheHistogram(graph);
}

bool SetupCDFGraph(long pictureContent, const std::vector<double> &values, const std::vector<bool> &include,
                   clsGraphStructure &graph, const GraphInputs &inputs, std::vector<double> &curveValues,
                   std::vector<double> &curveFrequencies) {
  LoadCDFGraphLines(values, include, curveValues, curveFrequencies, graph, *inputs.failures);
  Completion c = Basic(pictureContent, inputs);
  c.afterTargets = [](clsGraphStructure &g) { g.setLineWidth(1, 2); };
  // Frequencies are fractions, so the vertical axis is fixed from 0 to 1 whatever limits were
  // computed. This has to happen before the scale is set.
  c.beforeScale = [](clsGraphStructure &g) {
    g.VerticalPlotMaximum = 1;
    g.VerticalPlotMinimum = 0;
  };
  CompleteGraph(graph, inputs, c);
  ShowTheCanvas(inputs.plotWindow);
  return clsGeneralGrapher(*inputs.failures).DrawTheGraph(graph);
}

bool SetupCorrelationModelGraph(long pictureContent, const VariogramInputs &variogram,
                                clsGraphStructure &graph, const GraphInputs &inputs, QObject *referenceShape,
                                long &modelCurveCount) {
  // The canvas is shown before anything is filled, as for the cost curve; a window that
  // draws the graph on a picture box of its own gives no plot window.
  ShowTheCanvas(inputs.plotWindow);
  // The calculated model distances and values go straight into the session's curve arrays and
  // replace those of the variogram loaded before.
  LoadVariogramGraphLines(
      variogram.cutoff,
      {kova::CurrentSession().Settings().variogramPairCounts, kova::CurrentSession().Settings().variogramLags,
       kova::CurrentSession().Settings().variogramValues, kova::CurrentSession().Settings().variogramPairs},
      variogram.cutoffIndex, modelCurveCount, graph, kova::CurrentSession().Curves().modelCurveDistances,
      kova::CurrentSession().Curves().modelCurveValues, variogram.showPairCounts, variogram.showExperimental,
      variogram.showModel);
  // The session keeps the count beside its curve arrays, so the two describe the same model. It is
  // 0 when no model was loaded, and the arrays then still hold the previous curves.
  kova::CurrentSession().Curves().numberOfModelCurves = modelCurveCount;
  Completion c = Basic(pictureContent, inputs);
  // Takes the place of the plot window's circle, which Basic leaves null when there is no plot
  // window.
  c.reference = referenceShape;
  c.titles.cutoffValue = variogram.cutoff.Cutoff;
  c.titles.withLayers = false;
  c.titles.withAnalysisTypes = false;
  c.titlesBeforeTargets = true;
  c.contentBeforeLimits = true;
  c.beforeScale = UseUnitScale;
  CompleteGraph(graph, inputs, c);
  return clsGeneralGrapher(*inputs.failures).DrawTheGraph(graph);
}

bool SetupCostCurveGraph(long pictureContent, clsGraphStructure &graph, const GraphInputs &inputs,
                         const CostCurveInputs &cost) {
  ShowTheCanvas(inputs.plotWindow);
  ClearLastStatusPanel(cost.statusBar);
  // Tested after the canvas is shown and the status panel cleared, so both have happened even when
  // the error is raised.
  if (!cost.estimation)
    vbrt::Raise(91);
  LoadCostCurveGraphLines(graph, kova::CurrentSession().Curves().costCurveX,
                          kova::CurrentSession().Curves().costCurveY, *cost.estimation);
  Completion c = Basic(pictureContent, inputs);
  // Without ecological parameters the decision basis is 0.
  c.titles.ecologicalBasis = cost.ecological ? cost.ecological->DecisionBasis() : 0;
  c.titles.estimation = cost.estimation;
  c.titles.risk = cost.risk;
  c.titles.ecological = cost.ecological;
  c.titles.decisionScale = cost.decisionScale;
  c.titles.criterionName = cost.criterionName;
  c.titles.criterionValue = cost.criterionValue;
  c.beforeScale = UseUnitScale;
  CompleteGraph(graph, inputs, c);
  return clsGeneralGrapher(*inputs.failures).DrawTheGraph(graph);
}

// Loads no lines or bars, so the graph must already hold the result's values. It also draws
// nothing, which lets a caller complete the description alone.
void SetupStoredResultGraph(const clsResult &result, clsGraphStructure &graph, const GraphInputs &inputs) {
  Completion c;
  // Titles and axis formats are looked up under the result's name, not its number, so both sets
  // must have an entry with that name.
  c.key = result.Name();
  c.content = result.ResultType();
  // The stored result's own title set is read as content 41.
  c.titleContent = 41;
  c.analyteName = result.Name();
  c.reference = PlotWindowReference(inputs);
  c.titles.withLayers = false;
  CompleteGraph(graph, inputs, c);
}

bool DrawStoredResultGraph(const clsResult &result, clsGraphStructure &graph, const GraphInputs &inputs) {
  // A graph has no colour legend, so the box that a map may have left visible is hidden first.
  if (inputs.plotWindow)
    inputs.plotWindow->SetColorLegendBoxVisible(false);
  SetupStoredResultGraph(result, graph, inputs);
  ShowTheCanvas(inputs.plotWindow);
  const long type = result.ResultType();
  // Types 2, 4 and 6 are drawn as bars, and 5, 12, 40, 43 and 44 as lines. For any other type the
  // graph is completed but not drawn, and the result is false.
  if (PictureContentIsAHistogram(type))
    return clsGeneralGrapher(*inputs.failures).DrawTheHistogram(graph);
  if (type == 43 || type == 44 || type == 5 || type == 12 || type == 40)
    return clsGeneralGrapher(*inputs.failures).DrawTheGraph(graph);
  return false;
}

bool SetupBetaDistributionGraph(double alpha, double beta, std::shared_ptr<clsGraphStructure> &graph,
                                const GraphInputs &inputs, QObject *referenceShape) {
  // The caller's pointer is replaced at once, so it refers to the new graph even if a later step
  // fails; other holders of the old graph are not affected.
  graph = std::make_shared<clsGraphStructure>();
  std::vector<double> x, density;
  modGeneralModeling::CalculateBetaDistributionCurve(x, density, alpha, beta);
  // Element 0 is not plotted, so 22 elements make 21 points. The density array is read with the
  // same index and no bounds check, and must be at least as long as x.
  const long points = static_cast<long>(x.size()) - 1;
  graph->setNumberOfLines(1);
  graph->setNumberOfValues(1, points);
  graph->setLineType(1, 1);
  graph->setLineStyle(1, 0);
  graph->setLineWidth(1, 1);
  for (long k = 1; k <= points; ++k) {
    graph->setXValues(1, k, x[static_cast<size_t>(k)]);
    graph->setYValues(1, k, density[static_cast<size_t>(k)]);
  }
  Completion c;
  // The content is fixed at 38 and there is no analyte, so the Completion is built by hand instead
  // of through Basic.
  c.key = "38";
  c.content = 38;
  c.reference = referenceShape;
  c.titles.withLayers = false;
  c.titles.withAnalysisTypes = false;
  c.contentBeforeLimits = true;
  c.beforeScale = UseUnitScale;
  CompleteGraph(*graph, inputs, c);
  return clsGeneralGrapher(*inputs.failures).DrawTheGraph(*graph);
}

} // namespace modGraphicFunctionsLibrary
