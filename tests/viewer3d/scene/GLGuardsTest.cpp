/*
 * Checks that drawing and object creation leave shared state as they found it: the GL stacks when
 * an exception cuts a drawing short, and the process-wide random sequence when ellipsoids pick
 * colours.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/vbrt/Random.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/clsEllipsoid.h"

using namespace oxel;

namespace {
GLint Depth(GLenum what) {
  GLint depth = -1;
  glGetIntegerv(what, &depth);
  return depth;
}
} // namespace

TEST(GLGuards, ADrawingEndedByAnErrorLeavesTheStacksAsItFoundThem) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  const GLint attributes = Depth(GL_ATTRIB_STACK_DEPTH), modelView = Depth(GL_MODELVIEW_STACK_DEPTH);
  const GLint projection = Depth(GL_PROJECTION_STACK_DEPTH);
  glMatrixMode(GL_MODELVIEW);
  // GL guarantees only 16 attribute and 32 modelview levels, so a level leaked per picture could
  // overflow them within 40 rounds.
  for (int picture = 0; picture < 40; ++picture) {
    try {
      GLAttribGuard all(GL_ALL_ATTRIB_BITS);
      GLMatrixGuard first;
      GLMatrixGuard second(GL_PROJECTION);
      // Declared last so that it is destroyed first: GL allows no matrix or attribute pop between
      // glBegin and glEnd.
      GLPrimitive lines(GL_LINES);
      throw std::runtime_error("a failing legend");
    } catch (const std::runtime_error &) {
    }
  }
  EXPECT_EQ(Depth(GL_ATTRIB_STACK_DEPTH), attributes);
  EXPECT_EQ(Depth(GL_MODELVIEW_STACK_DEPTH), modelView);
  EXPECT_EQ(Depth(GL_PROJECTION_STACK_DEPTH), projection);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_EQ(gl.error(), 0u) << "no stack overflow after forty failed pictures";
}

TEST(clsEllipsoid, RandomColoursLeaveTheProgramsRandomSequenceAlone) {
  vbrt::RandomSequence &sequence = vbrt::RandomSequence::Process();
  const std::uint32_t state = sequence.State();
  const float first = vbrt::Rnd(), second = vbrt::Rnd();
  // Rewinds the sequence, so after one draw the next number due is second, unless the ellipsoids
  // take one.
  sequence.SetState(state);
  EXPECT_EQ(vbrt::Rnd(), first);
  clsEllipsoid a, b;
  EXPECT_NE(a.ColorArray(1), b.ColorArray(1));
  EXPECT_EQ(vbrt::Rnd(), second) << "making ellipsoids drew nothing from the program's sequence";
}
