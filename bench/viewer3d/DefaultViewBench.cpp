// A newly opened 3D view of an estimate as the analyst gets it. BM_DefaultViewRedraw goes the
// program's own way: the main window with a project whose estimate is shown in 2D, the choice
// of "Show 3d View" in its menu, the program's hand-off of the estimate to the plot window's
// 3D control, which asks the program for the block values while it draws and draws the
// blocks lit with the view's default lights. Counter first_picture_ms: from that menu choice
// until the first picture is finished and shown; first_picture_thread_cpu_ms and
// first_picture_process_cpu_ms, the processor time the program's thread and the whole process
// (the renderer's threads with it) took for it, which a busy machine stretches less. One
// iteration is one zoom step (in, then out again), which redraws the picture without turning
// it.
//
// BM_DefaultViewMemory draws the same grid through the control alone, in a window laid out as
// the program's plot window, the host answering with its own arrays: peak_mb, the most
// resident memory the process held during the redraws above what it held once the host's
// arrays were filled; shrunk_mb, what is still held above that once the view shows a
// 50 x 50 x 5 grid instead; hidden_mb, once the view was hidden (as the program closes it);
// closed_mb once its window was gone. The drawing box needs a display (xvfb-run).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/BenchRuns.h"
#include "bench/common/BenchSupport.h"
#include "main/app/modGeneralModelingMain.h"
#include "main/core/ProgramInfo.h"
#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/PictureDispatcher.h"
#include "main/plot/PictureSetupsSupport.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/Oxel3DFactory.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

// A value of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const std::string &field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0)
      return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

// Lets the peak resident size start again from the present one.
void resetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

bool widgetsCanShowOpenGL() {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

void waitFor(const std::function<bool()> &done, int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < milliseconds)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The host's arrays of a kriged estimate over nx x ny x nz blocks: a smooth field of a few
// plumes, every block inside the site. Element 0 is unused, as in the program.
struct HostArrays {
  long nx, ny, nz;
  std::vector<double> values;
  std::vector<bool> include;
  HostArrays(long x, long y, long z) : nx(x), ny(y), nz(z) {
    const std::size_t blocks = std::size_t(nx * ny * nz);
    values.assign(blocks + 1, 0.0);
    include.assign(blocks + 1, true);
    for (long k = 0; k < nz; ++k)
      for (long j = 0; j < ny; ++j)
        for (long i = 0; i < nx; ++i) {
          const double u = double(i) / nx, v = double(j) / ny, w = double(k) / nz;
          values[std::size_t(1 + i + nx * (j + ny * k))] =
              40 * std::exp(-((u - 0.3) * (u - 0.3) + (v - 0.6) * (v - 0.6)) * 12 - w) +
              25 * std::exp(-((u - 0.75) * (u - 0.75) + (v - 0.25) * (v - 0.25)) * 20) +
              3 * std::sin(9 * u * v);
        }
  }
};

// Where the program opens an estimate's plot window on a 1600 x 1200 screen: its main
// window fills the screen and the plot window, which the control fills, stands at the right
// of the step forms. The drawing box is then 858 x 991 pixels and every repaint of a label
// composes the whole main window.
constexpr QSize kMainWindow(1600, 1200);
constexpr QRect kPlotWindow(619, 152, 977, 1022);
constexpr int kSamples = 300;

// The main window with the plot window and the control filling it, answering the control's
// requests with the host's arrays.
struct HostWindow {
  QWidget window;
  QWidget *plot = new QWidget(&window);
  Oxel3D *control = new Oxel3D(plot);
  HostArrays *arrays;
  explicit HostWindow(HostArrays &host) : arrays(&host) {
    control->NeedValueAndIncludeArrays = [this] {
      control->PassValueAndIncludeArrays(arrays->values, arrays->include);
    };
    control->NeedArrays = [this] { control->PassArrays(arrays->values, arrays->include, arrays->values); };
    control->setFillContainer(true);
    control->setAllowShowBasicOptionsFrame(true);
    control->setshowHideLightingOptionsCheckbox(-1);
    window.resize(kMainWindow);
    plot->setGeometry(kPlotWindow);
    window.show();
    waitFor([this] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 5000);
    // The plot window is open long before an estimate is shown: its resizing has settled.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 600)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  CDrawBox *box() const { return static_cast<CDrawBox *>(control->pbxToDrawOn()); }
  // The picture is finished and shown in the window.
  void finish() {
    if (box()->isValid()) {
      box()->makeCurrent();
      glFinish();
      box()->doneCurrent();
    }
    QApplication::processEvents();
  }
  static constexpr double kEasting = 512000, kNorthing = 4380000, kBlock = 2;
  // The site's samples, drawn as points among the blocks, as the program sends them before
  // the grid: spread over the site and its depth, each with its value and name.
  void sendSamples(double deepest) {
    control->deletePointGroups();
    AddPointOptions later;
    later.doNotRepaintYet = true;
    for (int s = 0; s < kSamples; ++s) {
      const double u = std::fmod(0.6180339887 * s, 1.0), v = std::fmod(0.7548776662 * s, 1.0);
      const double w = std::fmod(0.5698402910 * s, 1.0);
      later.pointName = "S" + std::to_string(s + 1);
      control->addPoint(kEasting + u * kBlock * double(arrays->nx),
                        kNorthing + v * kBlock * double(arrays->ny), -w * deepest,
                        20 + 15 * std::sin(7 * u * v), later);
    }
  }
  // The site's grid, set up as the program hands an estimate over: depths, the value
  // window over the estimate's range, the default view.
  void setupGrid(bool opaque) {
    std::vector<double> levels(std::size_t(arrays->nz) + 2, 0.0);
    for (long k = 1; k <= arrays->nz + 1; ++k)
      levels[std::size_t(k)] = 0.5 * double(k - 1);
    double low = arrays->values[1], high = arrays->values[1];
    for (std::size_t b = 1; b < arrays->values.size(); ++b) {
      low = std::min(low, arrays->values[b]);
      high = std::max(high, arrays->values[b]);
    }
    // Transparency 100 % (the option panel's slider at its end) or as the view starts.
    if (opaque)
      control->view().setAlpha_for_Transparency(1);
    sendSamples(levels[std::size_t(arrays->nz) + 1]);
    control->setupGrid(arrays->nx + 1, arrays->ny + 1, kEasting, kNorthing, kBlock, kBlock, levels, low, high,
                       true);
    control->setXAxisTitle("Easting");
    control->setYAxisTitle("Northing");
    control->setZAxisTitle("Depth");
    control->setMaintitle("Arsenic Estimates (Kriging)");
    control->Refresh();
    finish();
  }
};

// The program's main window as start-up lays it out, with a new project of the site's
// samples whose current analyte holds the host's estimate over a layer per block level, shown
// in 2D as "Show The Results" leaves it. Its plot window holds the 3D control. A message box
// the program asks is answered with its default button and recorded.
struct ProgramWithEstimate {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  HostArrays *arrays;
  forms::ScriptedResponder responder;
  forms::ScopedResponder answering{responder};

  explicit ProgramWithEstimate(HostArrays &host) : arrays(&host) {
    // The plot window's 3D control as the program starts with it, before any 3D picture.
    frame.Map().SetOxel3D(CreateOxel3D(&frame.Map()));
    createProject();
    giveTheEstimate();
    modGlobalVariables::glPictureContent = 8;
    plot::CurrentPictureDispatcher().MasterGraphControl();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 600)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ~ProgramWithEstimate() {
    modMiscellaneousCode::ResetSession();
    QApplication::processEvents();
  }
  QAction &show3dView() const { return *frame.MenuItem("mnuViewMorvel"); }
  Oxel3D &control() const { return *static_cast<Oxel3D *>(frame.Map().Oxel3D().Widget()); }
  CDrawBox *box() const { return static_cast<CDrawBox *>(control().pbxToDrawOn()); }
  // The picture is finished and shown in the window.
  void finish() {
    if (box() && box()->isValid()) {
      box()->makeCurrent();
      glFinish();
      box()->doneCurrent();
    }
    QApplication::processEvents();
  }
  // What the program asked while the benchmark ran, or nothing.
  std::string question() const {
    return responder.promptTexts().isEmpty() ? std::string()
                                             : responder.promptTexts().join(" | ").toStdString();
  }

private:
  static constexpr double kEasting = 512000, kNorthing = 4380000, kBlock = 2;
  // The site's samples spread over the site and its depth, made into a new project through
  // the program's own creation routine, as its column window calls it once the open
  // project is closed.
  void createProject() {
    const double deepest = 0.5 * double(arrays->nz);
    const std::string folder = benchsupport::RunFolder("kova-bench-3dview-").string();
    const std::string csv = folder + "/samples.csv";
    {
      std::ofstream out(csv);
      out << "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n";
      char row[200];
      for (int s = 0; s < kSamples; ++s) {
        const double u = std::fmod(0.6180339887 * s, 1.0), v = std::fmod(0.7548776662 * s, 1.0);
        const double w = std::fmod(0.5698402910 * s, 1.0);
        std::snprintf(row, sizeof row, "Arsenic,7440-38-2,%.3f,%.3f,%.3f,%.4f,1,SO,1/15/2023\n",
                      kEasting + u * kBlock * double(arrays->nx), kNorthing + v * kBlock * double(arrays->ny),
                      w * deepest, 20 + 15 * std::sin(7 * u * v));
        out << row;
      }
    }
    modMiscellaneousCode::ResetSession();
    modGlobalVariables::CreateGlobalObjects();
    ProjectCreationImport &import = CreationImport();
    import.ImportFilePath = csv;
    import.ImportFileType = 3;
    import.ImportTableName.clear();
    import.DataColumnCount = 9;
    import.DataColumnNames = {"",      "Name",  "CAS",    "Easting", "Northing",
                              "Depth", "Value", "Detect", "Media",   "Date"};
    import.PrimaryDataColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::string project = folder + "/site" + std::to_string(++sProjects) + ".kvd";
    kova::CurrentSession().SetProjectFileName(project);
    bool back = false;
    CurrentCreateProjectCall()(project, import, back);
  }
  // The estimate as an estimation leaves it: a layer per block level, the grid over the
  // site, a value for every block of every layer.
  void giveTheEstimate() {
    kova::Session &session = kova::CurrentSession();
    std::vector<double> tops(std::size_t(arrays->nz) + 1, 0.0), bottoms(tops.size(), 0.0);
    for (long k = 1; k <= arrays->nz; ++k) {
      tops[std::size_t(k)] = 0.5 * double(k - 1);
      bottoms[std::size_t(k)] = 0.5 * double(k);
    }
    session.Records().layers->Create(tops, bottoms,
                                     std::vector<std::shared_ptr<clsPolygonLevel>>(tops.size()),
                                     std::vector<bool>(tops.size(), true));
    session.Records().layers->setCurrentLayerID(1);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setXbegin(kEasting);
    grid->setYbegin(kNorthing);
    grid->setXSize(kBlock);
    grid->setYSize(kBlock);
    grid->setNumberOfX(arrays->nx);
    grid->setNumberOfY(arrays->ny);
    plot::CurrentAnalyteEstimation(session)->setGridDefinition(grid);
    session.Analyte().blockValues = arrays->values;
    session.Analyte().blockIncluded = arrays->include;
  }
  static inline int sProjects = 0;
};

// The program as its start-up leaves it before a project is opened: its windows and
// engines installed, the main window maximised on the screen, the settings database open,
// the step panel, the blank step form and the plot window laid out.
void StartTheProgram() {
  frmTheMainForm &frame = modGeneralModeling::InstallTheProgramsWindowsAndEngines();
  // As the splash window sets it: the version new projects are written with.
  modGlobalVariables::gsVersionText = kova::VersionText();
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    frame.setGeometry(screen->availableGeometry());
  frame.showMaximized();
  waitFor([&] { return frame.windowHandle() && frame.windowHandle()->isExposed(); }, 5000);
  modMiscellaneousCode::ResetSession();
  modKOVAINIFileOperations::OpenSettingsDatabase(modGlobalVariables::gdbSettings);
  frame.Map().show();
  QApplication::processEvents();
  modGeneralModeling::LayOutStandingWindows(frame);
  QApplication::processEvents();
}

// The grids the view benchmarks draw, nx x ny x nz blocks: 448 x 448 x 5 (a site's
// estimate of about a million blocks in five layers) and 100^3, opaque (transparency 100 %)
// and translucent (as a new view starts).
void GridsOfAMillionBlocks(benchmark::internal::Benchmark *b) {
  b->Args({448, 448, 5, 0})
      ->Args({448, 448, 5, 1})
      ->Args({100, 100, 100, 0})
      ->Args({100, 100, 100, 1})
      ->ArgNames({"nx", "ny", "nz", "translucent"})
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
}

// Whether the drawing box can show a picture here; labels the benchmark opaque or
// translucent.
bool canDraw(benchmark::State &state) {
  if (!widgetsCanShowOpenGL()) {
    state.SkipWithError("the drawing box needs a display: run under xvfb-run");
    return false;
  }
  state.SetLabel(state.range(3) == 0 ? "opaque" : "translucent");
  return true;
}

// The first picture of the 3D view as the analyst gets it: from the choice of "Show 3d View"
// in the main window's menu over the estimate shown in 2D, through the program's hand-off of
// the estimate to the 3D control, until the picture is finished and shown. Then one
// iteration is one zoom step of that view (in, then out again).
void BM_DefaultViewRedraw(benchmark::State &state) {
  if (!canDraw(state))
    return;
  const bool opaque = state.range(3) == 0;
  HostArrays arrays(state.range(0), state.range(1), state.range(2));
  ProgramWithEstimate program(arrays);
  // Transparency 100 % (the option panel's slider at its end, as set in an earlier 3D view of
  // the session) or as the view starts.
  if (opaque)
    program.control().view().setAlpha_for_Transparency(1);
  QElapsedTimer timer;
  const double threadBefore = benchsupport::ThreadSeconds(), processBefore = benchsupport::ProcessSeconds();
  timer.start();
  program.show3dView().trigger();
  program.finish();
  const double firstPicture = double(timer.nsecsElapsed()) / 1e6;
  const double firstPictureThread = (benchsupport::ThreadSeconds() - threadBefore) * 1e3;
  const double firstPictureProcess = (benchsupport::ProcessSeconds() - processBefore) * 1e3;
  if (!program.box() || !program.box()->isValid()) {
    state.SkipWithError("the drawing box got no OpenGL context");
    return;
  }
  bool in = true;
  for (auto _ : state) {
    program.control().zoomInOrOut(in);
    in = !in;
    program.finish();
  }
  if (!program.question().empty())
    state.SkipWithError(("the program asked: " + program.question()).c_str());
  state.counters["first_picture_ms"] = firstPicture;
  state.counters["first_picture_thread_cpu_ms"] = firstPictureThread;
  state.counters["first_picture_process_cpu_ms"] = firstPictureProcess;
}
BENCHMARK(BM_DefaultViewRedraw)->Apply(GridsOfAMillionBlocks);

// What the 3D control holds of a new view of the same grid, drawn through the control alone
// with the host's arrays: peak_mb, the most resident memory the process held during the
// redraws above what it held once the host's arrays were filled; shrunk_mb, what is still
// held above that once the view shows a 50 x 50 x 5 grid instead; hidden_mb, once the view
// was hidden (as the program closes it); closed_mb once its window was gone.
void BM_DefaultViewMemory(benchmark::State &state) {
  if (!canDraw(state))
    return;
  const bool opaque = state.range(3) == 0;
  double baseline = 0, peak = 0, shrunk = 0, hidden = 0, closed = 0;
  {
    HostArrays arrays(state.range(0), state.range(1), state.range(2));
    HostArrays small(50, 50, 5);
    baseline = statusMegabytes("VmRSS");
    resetPeakMemory();
    {
      HostWindow host(arrays);
      host.setupGrid(opaque);
      if (!host.box()->isValid()) {
        state.SkipWithError("the drawing box got no OpenGL context");
        return;
      }
      bool in = true;
      for (auto _ : state) {
        host.control->zoomInOrOut(in);
        in = !in;
        host.finish();
      }
      peak = statusMegabytes("VmHWM") - baseline;
      // The host estimates a small grid next; its own large arrays stay.
      host.arrays = &small;
      host.setupGrid(opaque);
      shrunk = statusMegabytes("VmRSS") - baseline;
      // The program closes the 3D view by hiding it.
      host.control->hide();
      QApplication::processEvents();
      hidden = statusMegabytes("VmRSS") - baseline;
    }
    // The plot window closed: the window and the control are gone, the host keeps its arrays.
    QApplication::processEvents();
    closed = statusMegabytes("VmRSS") - baseline;
  }
  state.counters["peak_mb"] = peak;
  state.counters["shrunk_mb"] = shrunk;
  state.counters["hidden_mb"] = hidden;
  state.counters["closed_mb"] = closed;
}
BENCHMARK(BM_DefaultViewMemory)->Apply(GridsOfAMillionBlocks);

} // namespace

// A first small view, so that what the process takes once (the renderer's libraries and
// compiler, the fonts) is not counted as a view's time or memory.
void warmUp() {
  if (!widgetsCanShowOpenGL())
    return;
  HostArrays arrays(4, 4, 2);
  HostWindow host(arrays);
  host.setupGrid(false);
}

int main(int argc, char **argv) {
  // Without a display the control's benchmarks say so instead of the program stopping.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's settings and working copies go into the run's own folder.
  qputenv("KOVA4_HOME", benchsupport::RunFolder("kova-bench-3dview-home-").string().c_str());
  QApplication application(argc, argv);
  kova::Session session;
  kova::InstallSession(&session);
  if (widgetsCanShowOpenGL())
    StartTheProgram();
  warmUp();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  kova::InstallSession(nullptr);
  return 0;
}
