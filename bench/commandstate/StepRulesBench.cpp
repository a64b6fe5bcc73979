// One run of the step panel, plot window and step form rules over the registered step forms,
// for a project with data and for a site without data, with no canvas tool and while zooming.
#include "main/ui/commandstate/StepRules.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "main/core/clsLayerDesign.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/plot/frmMap.h"

namespace {

// Measures repeated calls of the step rules on real form and window objects that are built once,
// before timing starts. The three benchmarks differ only in the project file type and the zooming
// flag they hand to RunTheRules. The same inputs and windows serve every iteration, so later calls
// meet the windows as earlier ones left them. The main function must create the application object
// before any benchmark runs, because Qt widgets need one.
void RunTheRules(benchmark::State &state, long projectFileType, bool zooming) {
  auto registry = CreateRegisteredStepForms();
  frmControlPanel panel;
  frmMap map;
  commandstate::CanvasModes canvas;
  canvas.zoomingIn = zooming;
  commandstate::StepRuleInputs inputs;
  // Kept opposite to the canvas's zoomingIn, so the two inputs describe the same situation.
  inputs.noCanvasEvent = !zooming;
  inputs.state.projectFileType = projectFileType;
  inputs.state.canvas = canvas;
  inputs.state.pictureContent = 1;
  inputs.state.pictureContentHasNoColorLegend = false;
  inputs.state.currentContaminantNumber = 1;
  inputs.state.numberOfContaminants = 2;
  inputs.state.currentContaminantIsOfficiallyAssigned = true;
  inputs.state.mediaId = 2;
  inputs.state.selectedAnalysis = 3;
  inputs.state.projectHasMeasuredData = true;
  inputs.state.numberOfGISLayers = 1;
  inputs.state.goalId = 18;
  inputs.dataColumnOfRole = {0, -1, 2, 3, 4, 5, 6, 7, 8};
  inputs.currentLayerDesign = std::make_shared<clsLayerDesign>();
  // Holds plain pointers to the local map, panel and registry, which must live until the loop
  // ends. The callback does nothing.
  const commandstate::StepRuleWindows windows{&map, &panel, registry.get(), [](long, bool) {}};
  for (auto _ : state)
    benchmark::DoNotOptimize(commandstate::ApplyStepPanelAndStepFormRules(projectFileType, inputs, windows));
}

void BM_DataProjectAtRest(benchmark::State &state) {
  RunTheRules(state, 1, false);
}
void BM_DataProjectZooming(benchmark::State &state) {
  RunTheRules(state, 1, true);
}
void BM_SiteWithoutDataAtRest(benchmark::State &state) {
  RunTheRules(state, 2, false);
}
BENCHMARK(BM_DataProjectAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataProjectZooming)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SiteWithoutDataAtRest)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  // Must precede the QApplication, which picks its platform when constructed. A platform already
  // set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Qt and the benchmark library have each removed their own flags by now, so what remains is a
  // mistyped argument and ends the run with 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
