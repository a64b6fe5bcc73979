// A full run of the command state rules over the main window, the step panel and the plot
// window and the step forms, as after every click: it has to stay within 2 ms.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/common/BenchRuns.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

namespace {

// An open project with data under human health, the analyte's data map shown.
void OpenProjectState(long projectKind) {
  using namespace modGlobalVariables;
  CreateGlobalObjects();
  kova::CurrentSession().SetProjectKind(projectKind);
  kova::CurrentSession().SetProjectFileName("/data/site.kvd");
  glPictureContent = 1;
  gbNullPictureShown = false;
  kova::CurrentSession().Contaminants().count = 20;
  kova::CurrentSession().SetCurrentContaminant(3);
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  gcolStepForms = CreateRegisteredStepForms();
}

void BM_CommandStateFullRun(benchmark::State &state) {
  QTemporaryDir home;
  qputenv("KOVA4_HOME", home.path().toUtf8());
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  frame.ControlPanel();
  frame.Map();
  OpenProjectState(state.range(0));
  for (auto _ : state)
    frame.ControlMenuAndToolBarPropertiesOfMainForm();
}
BENCHMARK(BM_CommandStateFullRun)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunOffscreenBenchmarks(argc, argv);
}
