// A DXF site plan of a million segments as a 3D map layer: reading the file into segments
// (once per file; the 2D overlay and the 3D layer share what was read), compiling the
// layer's display list with its first drawing, and drawing it again from the list, on the
// software renderer in the off-screen context the viewer's tests use. Two files: a million
// single LINE entities (the slowest to parse) and a thousand polylines of a thousand
// segments each (a surveyed plan).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/gis/DXFReader.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"

using namespace oxel;

namespace {

constexpr long kSegments = 1'000'000;

std::string folder() {
  static const std::string path = [] {
    const auto dir =
        std::filesystem::temp_directory_path() / ("kova-bench-dxf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }();
  return path;
}

// Segments of a 1000 x 1000 m site in projected coordinates.
double eastingOf(long k) {
  return 500000 + static_cast<double>(k % 1000);
}
double northingOf(long k) {
  return 4100000 + static_cast<double>(k / 1000);
}

std::string writeLines() {
  const std::string path = folder() + "/lines.dxf";
  std::FILE *f = std::fopen(path.c_str(), "w");
  std::fputs("0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", f);
  for (long k = 0; k < kSegments; ++k)
    std::fprintf(f, "0\nLINE\n8\n0\n10\n%.2f\n20\n%.2f\n30\n0\n11\n%.2f\n21\n%.2f\n31\n0\n", eastingOf(k),
                 northingOf(k), eastingOf(k) + 0.8, northingOf(k) + 0.5);
  std::fputs("0\nENDSEC\n0\nEOF\n", f);
  std::fclose(f);
  return path;
}

std::string writePolylines() {
  const std::string path = folder() + "/polylines.dxf";
  std::FILE *f = std::fopen(path.c_str(), "w");
  std::fputs("0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", f);
  for (long line = 0; line < 1000; ++line) {
    std::fprintf(f, "0\nLWPOLYLINE\n8\n0\n90\n1001\n70\n0\n");
    for (long v = 0; v <= 1000; ++v)
      std::fprintf(f, "10\n%.2f\n20\n%.2f\n", 500000.0 + static_cast<double>(v),
                   4100000.0 + line + 0.3 * (v % 2));
  }
  std::fputs("0\nENDSEC\n0\nEOF\n", f);
  std::fclose(f);
  return path;
}

const std::string &fileOf(long kind) {
  static const std::string lines = writeLines(), polylines = writePolylines();
  return kind == 0 ? lines : polylines;
}

const char *labelOf(long kind) {
  return kind == 0 ? "1e6 LINE entities" : "1000 polylines of 1000 segments";
}

// Reading the file into segments; every iteration reads it anew (a new modification time is
// a new file to the reader).
void BM_ReadDrawing(benchmark::State &state) {
  const std::string &path = fileOf(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
    state.ResumeTiming();
    const auto drawing = gis::ReadDXFDrawing(path);
    if (drawing->count() != kSegments)
      state.SkipWithError("wrong number of segments");
    benchmark::DoNotOptimize(drawing.get());
  }
  state.SetLabel(labelOf(state.range(0)));
}
BENCHMARK(BM_ReadDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

test::OffscreenGL &context() {
  static test::OffscreenGL gl(1000, 800);
  return gl;
}

void lookAtTheSite(test::OffscreenGL &gl) {
  gl.reset(1, 1, 1);
  gl.orthographic(499950, 501050, 4099950, 4101050);
}

std::shared_ptr<clsGISStructurePrintOxel3D> readLayer(long kind) {
  auto layer = std::make_shared<clsGISStructurePrintOxel3D>();
  layer->setDXFFile(fileOf(kind));
  layer->Translate();
  return layer;
}

// The first drawing after a read or a change of height: the display list is compiled while
// it is drawn.
void BM_CompileAndDraw(benchmark::State &state) {
  test::OffscreenGL &gl = context();
  if (!gl.available()) {
    state.SkipWithError(gl.reason().c_str());
    return;
  }
  const auto layer = readLayer(state.range(0));
  for (auto _ : state) {
    lookAtTheSite(gl);
    layer->setbOpenGLDisplayListSetUp(false);
    layer->WriteOpenGL(false);
    glFinish();
  }
  state.SetLabel(labelOf(state.range(0)));
}
BENCHMARK(BM_CompileAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every later picture: the list replayed.
void BM_Redraw(benchmark::State &state) {
  test::OffscreenGL &gl = context();
  if (!gl.available()) {
    state.SkipWithError(gl.reason().c_str());
    return;
  }
  const auto layer = readLayer(state.range(0));
  lookAtTheSite(gl);
  layer->WriteOpenGL(false);
  glFinish();
  for (auto _ : state) {
    lookAtTheSite(gl);
    layer->WriteOpenGL(false);
    glFinish();
  }
  state.SetLabel(labelOf(state.range(0)));
}
BENCHMARK(BM_Redraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(folder());
  return 0;
}
