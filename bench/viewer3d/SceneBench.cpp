// How long the scene's foundation objects take per picture on the software renderer: the
// twelve axes with their numbers and titles (measured and drawn anew every picture), the
// glyph lists of a font (built once per context), the lighting output and a texture
// set-up (the picture is handed over once, then only bound).
#include <GL/gl.h>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/CLighting.h"
#include "viewer3d/scene/clsAxesForCube.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/scene/clsImageTextureOxel3D.h"
#include "viewer3d/scene/clsText3DOpenGL.h"

using namespace oxel;

namespace {
test::OffscreenGL &Context() {
  static test::OffscreenGL gl(800, 600);
  return gl;
}

clsCube SiteBox() {
  clsCube box;
  box.setxleft(500000);
  box.setxRight(501000);
  box.setyBottom(4100000);
  box.setytop(4101500);
  box.setzBottom(-60);
  box.setZTop(0);
  return box;
}

void BM_GlyphLists(benchmark::State &state) {
  Context();
  clsText3DOpenGL text;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        text.createDisplayListforUsetoDraw3DFonts(FontKey{}, 1000, WGL_FONT_POLYGONS, 0, 0));
}
BENCHMARK(BM_GlyphLists)->Unit(benchmark::kMillisecond);

void BM_CubeAxesPicture(benchmark::State &state) {
  test::OffscreenGL &gl = Context();
  clsText3DOpenGL text;
  text.createDisplayListforUsetoDraw3DFonts(FontKey{}, 1000, WGL_FONT_POLYGONS, 0, 0);
  const clsCube box = SiteBox();
  clsAxesForCube axes;
  axes.SetThingsUpUsingClsCube(&box);
  axes.setbShowClosestAxesOnly(state.range(0) != 0);
  for (auto _ : state) {
    gl.reset(1, 1, 1);
    gl.orthographic(499000, 502000, 4099000, 4102500, 5000);
    double height = 0, width = 0;
    axes.SpitOutOpenGLCode(false, text, 400, 300, true, false, "0.00E+0", 1, 1, 10, false, height, width);
    glFinish();
  }
  state.SetLabel(state.range(0) ? "closest edges only" : "all twelve edges");
}
BENCHMARK(BM_CubeAxesPicture)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LightingOutput(benchmark::State &state) {
  Context();
  CLighting lighting;
  clsAxesForCube axes;
  const clsCube box = SiteBox();
  axes.SetThingsUpUsingClsCube(&box);
  for (auto _ : state) {
    lighting.placeLightsAroundCube(&axes);
    lighting.spitOutOpenGLLighting(true);
  }
  glFinish();
}
BENCHMARK(BM_LightingOutput);

void BM_TextureSetUp(benchmark::State &state) {
  Context();
  const std::string path = "/tmp/kova_bench_texture.png";
  QImage picture(1000, 700, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  picture.save(QString::fromStdString(path));
  clsImageTextureOxel3D texture;
  texture.setObjContainer(std::make_shared<PictureContainer>());
  texture.setsFilename(path);
  texture.SetBitmapArrayFromCurrentContainer();
  for (auto _ : state)
    texture.WriteOpenGLToSetUpTexture(GL_MODULATE);
  glFinish();
}
BENCHMARK(BM_TextureSetUp);
} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv); // the font database behind the glyph outlines
  benchmark::Initialize(&argc, argv);
  if (!Context().available())
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
