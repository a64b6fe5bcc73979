/*
 * Hands a filled map description and the samples over to the 3D viewer in a fixed sequence of
 * calls. The caption, the lookup of the control and the GIS switch run unguarded, so an error
 * there reaches the caller; each later call has its own guard. Samples go in as named points
 * first, then the display switches, the value range, the grid with its layer levels, the legend
 * and the titles. The repaint is asked for once, at the very end.
 */
#include "main/plot/modGraphicFunctionsLibrarySetups.h"

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLegend.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/clsSpatialMapper.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/Collection.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/IOxel3DControl.h"

#include <map>
#include <string>

namespace modGraphicFunctionsLibrary {

namespace {

constexpr long kViewerHelpContext = 525;
// Packed as one number, each part a factor of 256 above the one before; with all three at 100 the
// result is 6579300.
constexpr long kRemediationGrey = 100 + 100 * 256 + 100 * 65536;

// Index 0 stays 0, 1..n the layers' lower bounds, n + 1 the upper bound of the last layer.
std::vector<double> LayerLevels(const colLayer *layers) {
  // A null collection counts as no layers and gives two zeros.
  const long n = layers ? layers->Count() : 0;
  // Two layers from 0 to 5 and from 5 to 12 give {0, 0, 5, 12}: the unused slot, two lower bounds
  // and the closing upper bound.
  std::vector<double> levels(static_cast<size_t>(n) + 2, 0.0);
  for (long i = 1; i <= n; ++i)
    levels[static_cast<size_t>(i)] = layers->Item(i)->ZMinimum();
  if (n > 0)
    levels[static_cast<size_t>(n) + 1] = layers->Item(n)->ZMaximum();
  return levels;
}

// Checked read: an index outside the array raises runtime error 9. In SendPoints that error drops
// just the sample whose arrays are too short.
double At(const std::vector<double> &values, long i) {
  if (i < 0 || static_cast<size_t>(i) >= values.size())
    vbrt::Raise(9);
  return values[static_cast<size_t>(i)];
}

// An index past the end of the flags counts as not included, so a short flag array leaves out the
// last samples without an error.
bool Included(const SampleArrays &samples, long i) {
  return static_cast<size_t>(i) < samples.include.size() && samples.include[static_cast<size_t>(i)];
}

std::string LabelOf(const SampleArrays &samples, long i) {
  if (!samples.labels || static_cast<size_t>(i) >= samples.labels->size())
    return {};
  const std::string &label = (*samples.labels)[static_cast<size_t>(i)];
  const auto first = label.find_first_not_of(' '), last = label.find_last_not_of(' ');
  // A label of blanks only comes back empty, which PointNames treats like no label at all.
  return first == std::string::npos ? std::string() : label.substr(first, last - first + 1);
}

// The name a sample's point takes in the viewer, which shows it when the point is picked
// and keeps one point per name: the sample's label, with its number where another included
// sample has the same label, or "Sample" and its number without a label.
std::vector<std::string> PointNames(const SampleArrays &samples, long count) {
  std::map<std::string, int> uses;
  // All labels are counted before the first name is made, so the first of two equal labels gets
  // its number too: samples 3 and 7, both "A", become "A (3)" and "A (7)". An excluded namesake is
  // not counted and leaves the label bare.
  for (long i = 1; i <= count; ++i)
    if (Included(samples, i))
      ++uses[vbrt::FoldKey(LabelOf(samples, i))];
  std::vector<std::string> names(static_cast<size_t>(count) + 1);
  for (long i = 1; i <= count; ++i) {
    const std::string label = LabelOf(samples, i);
    names[static_cast<size_t>(i)] = label.empty()                    ? "Sample " + std::to_string(i)
                                    : uses[vbrt::FoldKey(label)] > 1 ? label + " (" + std::to_string(i) + ")"
                                                                     : label;
  }
  return names;
}

void SendPoints(oxel::IOxel3DControl &viewer, const SampleArrays &samples) {
  // The arrays count from 1, so four elements mean three samples; the test for empty keeps the
  // count from becoming -1.
  const long count = samples.eastings.empty() ? 0 : static_cast<long>(samples.eastings.size()) - 1;
  const std::vector<std::string> names = PointNames(samples, count);
  oxel::AddPointOptions later;
  later.doNotRepaintYet = true;
  for (long i = 1; i <= count; ++i) {
    if (!Included(samples, i))
      continue;
    later.pointName = names[static_cast<size_t>(i)];
    // The guard is around each point, so one sample that fails does not keep the following ones
    // out of the viewer.
    vbrt::IgnoreErrors([&] {
      // Depth counts downwards and the viewer's third coordinate upwards, hence the sign: a depth
      // of 5 goes in as -5.
      viewer.addPoint(At(samples.eastings, i), At(samples.northings, i), -At(samples.depths, i),
                      At(samples.values, i), later);
    });
  }
}

void SetViewRange(oxel::IOxel3DControl &viewer, plot::PlotWindowSeam &window) {
  viewer.getCView3D().SetMinandMaxValuetoViewQuietly(window.MinimumEstimatedValue(),
                                                     window.MaximumEstimatedValue());
}

} // namespace

void HandOffToMorvelView(long pictureContent, plot::PlotWindowSeam &plotWindow, clsMapStructure &map,
                         bool drawBlocks, const clsGeospatialParameters &estimation,
                         const SampleArrays &samples) {
  plotWindow.SetCaption(map.Maintitle);
  oxel::IOxel3DControl *control = plotWindow.Oxel3D1();
  // Without the control nothing below can work, so this raises runtime error 91 instead of being
  // skipped like the later steps.
  if (!control)
    vbrt::Raise(91);
  oxel::IOxel3DControl &viewer = *control;
  viewer.setbDrawMaps(map.ShowingGIS);
  // From here a failing step is left undone and the next one runs.
  const auto step = [](auto &&statement) { vbrt::IgnoreErrors(statement); };
  step([&] { plotWindow.HandGISOverlaysTo3D(); });
  // Must come before SendPoints, or it would remove the points just sent.
  step([&] { viewer.deletePointGroups(); });
  step([&] { SendPoints(viewer, samples); });
  step([&] { viewer.setFillContainer(true); });
  step([&] { viewer.setAllowShowBasicOptionsFrame(true); });
  step([&] { viewer.setshowHideLightingOptionsCheckbox(-1); });
  step([&] { viewer.setBlocksAndIsosurfaceEnabled(drawBlocks, false); });
  step([&] { viewer.setbShowPerspectiveTab(false); });
  step([&] { viewer.setbShowMirrorTab(false); });
  step([&] { viewer.setbShowTranslationTab(false); });
  step([&] { viewer.setbShowSlicingTab(false); });
  step([&] { viewer.setbShowElevationGridTab(false); });
  step([&] { viewer.setbShow2DValueGridTab(false); });
  step([&] { viewer.setbAllowBorderShells(false); });
  step([&] { viewer.setbAllowMultipleIsosurfaceShells(false); });
  step([&] { viewer.setHelpFileAndContextID(plotWindow.HelpFile(), kViewerHelpContext); });
  step([&] { viewer.setToViewDBMode(plotWindow.SavedViewsHost(), true); });
  step([&] { plotWindow.SetEstimatedRange(map.DataPlotMinimum(), map.DataPlotMaximum()); });
  step([&] { SetViewRange(viewer, plotWindow); });
  step([&] { viewer.setbLogMessagesToFile(false); });
  // Declared outside the steps because one step fills it and a later one reads it; if the filling
  // fails, setupGrid gets an empty list.
  std::vector<double> levels;
  step([&] { levels = LayerLevels(kova::CurrentSession().Records().layers.get()); });
  step([&] { viewer.setmaximumNumberOfShells(100); });
  step([&] {
    const clsGridDefinition &grid = *estimation.GridDefinition();
    oxel::SetupGridOptions options;
    // The two options are opposites of one flag: either the view goes back to its default or the
    // current one is kept.
    options.bRetainCurrentView = !map.UseDefaultMorvelView;
    options.bUpdateViewToDefault = map.UseDefaultMorvelView;
    // The counts are those of the block edges, one more than the blocks: 10 by 8 blocks are passed
    // as 11 and 9.
    viewer.setupGrid(grid.NumberOfX() + 1, grid.NumberOfY() + 1, grid.Xbegin(), grid.Ybegin(), grid.XSize(),
                     grid.YSize(), levels, map.DataPlotMinimum(), map.DataPlotMaximum(), true, options);
  });
  // Cleared only after the grid step has read it, so the next hand-off of the same map keeps the
  // user's view.
  step([&] { map.UseDefaultMorvelView = false; });
  step([&] { SetViewRange(viewer, plotWindow); });
  step([&] {
    // Content 10 draws remediation blocks and any other content the kriged ones; exactly one of
    // the two switches is on.
    const bool remediation = pictureContent == 10;
    if (remediation)
      viewer.getCMorvelGrid().setRemediationColor(kRemediationGrey);
    viewer.setbDrawRemediationBlocks(remediation);
    viewer.setbDrawKrigBlocks(!remediation);
  });
  step([&] {
    // The legend is drawn into the box the map names, so the viewer's own box has to be set before
    // DrawLegend runs.
    map.ColorLegendPictureBox = viewer.pbxLegend();
    clsSpatialMapper().DrawLegend(map);
  });
  step([&] { viewer.setXAxisTitle(map.TrueXAxisTitle); });
  step([&] { viewer.setYAxisTitle(map.TrueYAxisTitle); });
  step([&] {
    viewer.setZAxisTitle(kova::CurrentSession().Settings().dataAre3D ? map.TrueZAxisTitle : std::string());
  });
  step([&] { viewer.setcLegend(map.Legend); });
  step([&] { viewer.setMaintitle(map.Maintitle); });
  // Last, because the points were added with their repaint held back.
  step([&] { viewer.Refresh(); });
}

} // namespace modGraphicFunctionsLibrary
