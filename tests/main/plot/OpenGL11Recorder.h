/*
 * Stands in for the OpenGL interface and writes down each call instead of drawing. Creating a
 * recorder installs it through plot::SetOpenGL11, and destroying it puts the previous
 * implementation back, so recorders that overlap must end in the reverse order of their creation.
 * Scene code then runs unchanged, and a test reads the calls afterwards.
 */
#pragma once
// Records the OpenGL calls of the main program's scene records in order, with their
// arguments, while installed.
#include <string>
#include <vector>

#include "main/plot/OpenGL11.h"

namespace kova::test {

class OpenGL11Recorder : public plot::OpenGL11 {
public:
  struct Call {
    std::string name;
    // Enumerations, integers and floats are all widened to double, so one list type fits every
    // call.
    std::vector<double> args;
  };

  OpenGL11Recorder() : mPrevious(plot::SetOpenGL11(this)) {}
  ~OpenGL11Recorder() override { plot::SetOpenGL11(mPrevious); }

  std::vector<Call> calls;
  // The texel pointer handed to the last TexImage2D.
  const unsigned char *texels = nullptr;

  // Gives the order of the calls without their arguments, for tests that check only the sequence.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call &call : calls)
      names.push_back(call.name);
    return names;
  }

  void Translated(double x, double y, double z) override { calls.push_back({"Translated", {x, y, z}}); }
  void Rotated(double a, double x, double y, double z) override {
    calls.push_back({"Rotated", {a, x, y, z}});
  }
  void Enable(GLenum c) override { calls.push_back({"Enable", {double(c)}}); }
  void PixelStorei(GLenum n, GLint v) override { calls.push_back({"PixelStorei", {double(n), double(v)}}); }
  void TexImage2D(GLint level, GLint components, GLsizei w, GLsizei h, const unsigned char *t) override {
    calls.push_back({"TexImage2D", {double(level), double(components), double(w), double(h)}});
    // Only the address is kept, so the texels can be read only while the caller's buffer still
    // exists.
    texels = t;
  }
  void TexParameteri(GLenum n, GLint v) override {
    calls.push_back({"TexParameteri", {double(n), double(v)}});
  }
  void TexEnvMode(GLint m) override { calls.push_back({"TexEnvMode", {double(m)}}); }
  void Color4d(double r, double g, double b, double a) override {
    calls.push_back({"Color4d", {r, g, b, a}});
  }
  void Begin(GLenum m) override { calls.push_back({"Begin", {double(m)}}); }
  void End() override { calls.push_back({"End", {}}); }
  void TexCoord2f(float s, float t) override { calls.push_back({"TexCoord2f", {s, t}}); }
  void Vertex3d(double x, double y, double z) override { calls.push_back({"Vertex3d", {x, y, z}}); }

private:
  plot::OpenGL11 *mPrevious;
};

} // namespace kova::test
