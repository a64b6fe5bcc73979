// The prior painting window on a prior of 10^6 blocks (1000 x 1000 blocks in one layer, all
// shown at once): one brush stroke (press, a drag across 20 blocks, release) with the
// canvas repainted, and the whole redraw that follows a fill or an undo (the class grid
// drawn as one image, a pixel per block) with the canvas repainted.
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "bench/common/BenchRuns.h"
#include "main/app/AppWindows.h"
#include "main/core/PriorClassGrid.h"
#include "main/core/Session.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsTitles.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/PlotCanvas.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

constexpr long kSide = 1000; // blocks of 1 x 1 along each side

// The prior to paint, with everything the window is opened on; every block in class 4.
struct PaintedPrior {
  PaintedPrior() {
    layers->Create({0, 0}, {0, 2.5}, {nullptr, nullptr}, {false, true});
    layers->setCurrentLayerID(1);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setXbegin(0);
    grid->setYbegin(0);
    grid->setXSize(1);
    grid->setYSize(1);
    grid->setNumberOfX(kSide);
    grid->setNumberOfY(kSide);
    geospatial->setGridDefinition(grid);
    geospatial->setLayers(layers);
    extent->setEastingMaximum(kSide);
    extent->setNorthingMaximum(kSide);
    for (const char *key : {"15", "38"}) {
      titles->Add(std::make_shared<clsTitles>(), key);
      axisFormats->Add(std::make_shared<clsAxisFormats>(), key);
    }
  }
  frmProfessionalJudgementDataEntry::Opening Opening() {
    frmProfessionalJudgementDataEntry::Opening opening;
    opening.dataName = "Expert";
    opening.kovaFileType = 1;
    opening.geospatial = geospatial;
    opening.dataExtent = extent;
    opening.currentLayers = layers;
    opening.layerDesigns = &designs;
    opening.classes = &blocks;
    opening.axisFormats = axisFormats;
    opening.titleFormats = titles;
    opening.polygonLevels = &levels;
    opening.alphaAndBeta = classes;
    return opening;
  }

  std::shared_ptr<colLayer> layers = std::make_shared<colLayer>();
  std::shared_ptr<clsGeospatialParameters> geospatial = std::make_shared<clsGeospatialParameters>();
  std::shared_ptr<clsDataSpatialExtent> extent = std::make_shared<clsDataSpatialExtent>();
  colLayerDesigns designs;
  colPolygonLevels levels;
  std::shared_ptr<colTitles> titles = std::make_shared<colTitles>();
  std::shared_ptr<colAxisFormats> axisFormats = std::make_shared<colAxisFormats>();
  std::shared_ptr<clsAlphaBetaData> classes = std::make_shared<clsAlphaBetaData>();
  PriorClassGrid blocks{kSide, kSide, 1, 4};
};

// The window opened on the prior, its canvas at the size of a large screen's window.
struct OpenWindow {
  OpenWindow() {
    // As at start-up: the program's windows installed, the main window loaded first.
    app::InstallAppWindows(kova::CurrentSession());
    frmTheMainForm::DefaultInstance().ControlPanel();
    modGlobalVariables::CreateGlobalObjects();
    window = std::make_unique<frmProfessionalJudgementDataEntry>();
    window->LoadTheWindow(prior.Opening());
    window->pbxProfessionalJudgementEntry->resize(1200, 900);
    window->DrawAvailableData();
    if (window->ClassGrid().NumberOfBlocks() != kSide * kSide)
      throw std::runtime_error("the window does not hold the prior's blocks");
  }
  ~OpenWindow() {
    window.reset();
    modGlobalVariables::ReleaseGlobalObjects();
  }
  // A drawing failure is told to the analyst in a message box.
  bool MapWasDrawn() const { return responder.promptTexts().isEmpty(); }
  void Repaint() {
    window->pbxProfessionalJudgementEntry->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  PaintedPrior prior;
  std::unique_ptr<frmProfessionalJudgementDataEntry> window;
  QImage target{1200, 900, QImage::Format_RGB32};
};

void BrushStrokeOnAMillionBlocks(benchmark::State &state) {
  OpenWindow open;
  frmProfessionalJudgementDataEntry &w = *open.window;
  w.cmbBrushSize->SetListIndex(1); // three by three
  w.optProbabilityChoice[7]->SetValue(true);
  long stroke = 0;
  for (auto _ : state) {
    // Each stroke a row further north, across 20 blocks, with the medium brush.
    const float y = static_cast<float>(100 + stroke++ % 800) + 0.5f;
    w.pbxProfessionalJudgementEntry_MouseDown(1, 0, 100.5f, y);
    for (int step = 1; step <= 20; ++step)
      w.pbxProfessionalJudgementEntry_MouseMove(1, 0, 100.5f + static_cast<float>(step), y);
    w.pbxProfessionalJudgementEntry_MouseUp(1, 0, 120.5f, y);
    open.Repaint();
  }
  if (!open.MapWasDrawn() || w.ClassGrid().Class(1, 101, 110) != 7)
    state.SkipWithError("the stroke painted nothing");
}

void RedrawOfAMillionBlocks(benchmark::State &state) {
  OpenWindow open;
  for (auto _ : state) {
    open.window->DrawAvailableData();
    open.Repaint();
  }
  if (!open.MapWasDrawn())
    state.SkipWithError("the map was not drawn");
}

BENCHMARK(BrushStrokeOnAMillionBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawOfAMillionBlocks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunOffscreenBenchmarks(argc, argv);
}
