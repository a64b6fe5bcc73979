#include "viewer3d/grid/BlockFaceBuffers.h"

#include <GL/gl.h>

// Buffer objects (OpenGL 1.5), which the system's OpenGL library exports; the headers
// declare them only for code that asks for every extension's prototypes before their
// first inclusion.
extern "C" {
void glGenBuffers(GLsizei n, GLuint *buffers);
void glDeleteBuffers(GLsizei n, const GLuint *buffers);
void glBindBuffer(GLenum target, GLuint buffer);
void glBufferData(GLenum target, GLsizeiptr size, const void *data, GLenum usage);
void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void *data);
GLboolean glIsBuffer(GLuint buffer);
void glGetBufferParameteriv(GLenum target, GLenum value, GLint *data);
// Sync objects (OpenGL 3.2), likewise exported.
typedef struct __GLsync *GLsync;
GLsync glFenceSync(GLenum condition, GLbitfield flags);
GLenum glClientWaitSync(GLsync sync, GLbitfield flags, std::uint64_t timeout);
void glDeleteSync(GLsync sync);
}

namespace oxel {

namespace {
constexpr std::size_t kVertexBytes = 12, kColourBytes = 4, kVerticesPerQuad = 4;
constexpr GLenum kSyncGpuCommandsComplete = 0x9117;
constexpr GLbitfield kSyncFlushCommands = 0x1;
// How long the drawing waits at most for the renderer to finish one batch: 10 s.
constexpr std::uint64_t kBatchWaitNanoseconds = 10'000'000'000ull;

// Sends the data to a new buffer.
GLuint upload(const void *data, std::size_t bytes) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
  return buffer;
}
} // namespace

// A software renderer sorts the triangles it is given into pictures of the window's tiles
// that its threads then fill in; the more of them wait to be filled in, the more it keeps
// for good. Each batch therefore waits until the batch before it is on screen: the renderer
// works on one batch while it is given the next.
class BlockFaceBuffers::BatchPacer {
public:
  BatchPacer() = default;
  BatchPacer(const BatchPacer &) = delete;
  BatchPacer &operator=(const BatchPacer &) = delete;
  ~BatchPacer() {
    if (mPrevious)
      glDeleteSync(mPrevious);
  }
  // After a batch was given to the renderer.
  void batchGiven() {
    if (mPrevious) {
      glClientWaitSync(mPrevious, kSyncFlushCommands, kBatchWaitNanoseconds);
      glDeleteSync(mPrevious);
    }
    mPrevious = glFenceSync(kSyncGpuCommandsComplete, 0);
  }

private:
  GLsync mPrevious = nullptr;
};

BlockFaceBuffers::~BlockFaceBuffers() {
  release();
}

void BlockFaceBuffers::release() {
  std::vector<GLuint> names;
  for (const Batch &b : mBatches)
    names.insert(names.end(), {b.vertices, b.colours});
  if (mTriangles != 0)
    names.push_back(mTriangles);
  mTriangles = 0;
  mTriangleQuads = 0;
  if (!names.empty())
    glDeleteBuffers(static_cast<GLsizei>(names.size()), names.data());
  mBatches.clear();
  mBatches.shrink_to_fit();
  mRuns.clear();
  mFaces.clear();
  mFaces.shrink_to_fit();
}

void BlockFaceBuffers::append(const float *vertices, const std::uint8_t *rgba,
                              std::span<const std::uint32_t> faces) {
  const std::size_t quads = faces.size();
  if (quads == 0)
    return;
  Batch b;
  b.first = mFaces.size();
  b.quads = quads;
  b.vertices = upload(vertices, quads * kVerticesPerQuad * kVertexBytes);
  b.colours = upload(rgba, quads * kVerticesPerQuad * kColourBytes);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  mBatches.push_back(b);
  mFaces.insert(mFaces.end(), faces.begin(), faces.end());
  if (quads <= mTriangleQuads)
    return;
  // Every batch starts at vertex 0, so one list of indices serves them all.
  std::vector<GLuint> indices;
  indices.reserve(quads * 6);
  for (GLuint q = 0; q < quads; ++q)
    indices.insert(indices.end(), {4 * q, 4 * q + 1, 4 * q + 2, 4 * q, 4 * q + 2, 4 * q + 3});
  if (mTriangles != 0)
    glDeleteBuffers(1, &mTriangles);
  glGenBuffers(1, &mTriangles);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mTriangles);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  mTriangleQuads = quads;
}

bool BlockFaceBuffers::usable() const {
  if (mBatches.empty())
    return true;
  // A context that does not share the buffers knows no such name, or one of its own size.
  const Batch &b = mBatches.front();
  if (!glIsBuffer(b.vertices))
    return false;
  GLint size = 0;
  glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
  glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return static_cast<std::size_t>(size) == b.quads * kVerticesPerQuad * kVertexBytes;
}

void BlockFaceBuffers::recolour(const Colourer &colour) {
  std::vector<std::uint8_t> rgba;
  for (const Batch &b : mBatches) {
    rgba.resize(b.quads * kVerticesPerQuad * kColourBytes);
    colour(std::span<const std::uint32_t>(mFaces.data() + b.first, b.quads), rgba.data());
    glBindBuffer(GL_ARRAY_BUFFER, b.colours);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(rgba.size()), rgba.data());
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

bool BlockFaceBuffers::draw(const ViewingEye *eye, const std::function<bool(double)> &between) const {
  if (mBatches.empty())
    return true;
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mTriangles);
  // The runs the eye sees, joined where they follow one another.
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  std::size_t total = 0;
  const auto add = [&](std::size_t first, std::size_t count) {
    if (!ranges.empty() && ranges.back().second == first)
      ranges.back().second += count;
    else
      ranges.emplace_back(first, first + count);
    total += count;
  };
  if (mRuns.empty())
    add(0, mFaces.size());
  for (const FaceRun &run : mRuns)
    if (run.seenBy(eye))
      add(run.first, run.count);
  bool finished = true;
  std::size_t drawn = 0;
  BatchPacer pacer;
  for (const auto &[first, last] : ranges)
    if (!drawRange(first, last, drawn, total, pacer, between)) {
      finished = false;
      break;
    }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glPopClientAttrib();
  return finished;
}

bool BlockFaceBuffers::drawRange(std::size_t first, std::size_t last, std::size_t &drawn, std::size_t total,
                                 BatchPacer &pacer, const std::function<bool(double)> &between) const {
  for (const Batch &b : mBatches) {
    const std::size_t from = std::max(first, b.first), to = std::min(last, b.first + b.quads);
    if (from >= to)
      continue;
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, b.colours);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, nullptr);
    // The indices of quad q of a batch are 6 q .. 6 q + 5, naming its vertices 4 q .. 4 q + 3;
    // told which vertices are drawn, the renderer need not read the indices to find out.
    const auto offset = reinterpret_cast<const void *>((from - b.first) * 6 * sizeof(GLuint));
    glDrawRangeElements(GL_TRIANGLES, static_cast<GLuint>(4 * (from - b.first)),
                        static_cast<GLuint>(4 * (to - b.first) - 1), static_cast<GLsizei>((to - from) * 6),
                        GL_UNSIGNED_INT, offset);
    pacer.batchGiven();
    drawn += to - from;
    if (between && drawn < total && !between(static_cast<double>(drawn) / static_cast<double>(total)))
      return false;
  }
  return true;
}

std::size_t BlockFaceBuffers::bufferBytes() const {
  return mFaces.size() * kVerticesPerQuad * (kVertexBytes + kColourBytes) +
         mTriangleQuads * 6 * sizeof(GLuint);
}

} // namespace oxel
