#pragma once
// The built block faces kept on the renderer's side between pictures: vertex buffers, one
// pair (positions, colours) per batch of quads, and which block face each quad is, so that
// new colours (another legend, other lights, another transparency) replace the colours
// alone. Pictures that change neither the faces nor their colours only draw the buffers.
//
// Buffers belong to the OpenGL context (or share group) that was current when they were
// made; release them with that context current.
#include "viewer3d/grid/BlockFaceArrays.h"
#include "viewer3d/grid/ViewingEye.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace oxel {

class BlockFaceBuffers {
public:
  BlockFaceBuffers() = default;
  BlockFaceBuffers(const BlockFaceBuffers &) = delete;
  BlockFaceBuffers &operator=(const BlockFaceBuffers &) = delete;
  ~BlockFaceBuffers();

  // Gives the buffers back and forgets the faces.
  void release();
  // Uploads one batch of quads after those held: 4 vertices (x, y, z) and their RGBA bytes
  // for each face code.
  void append(const float *vertices, const std::uint8_t *rgba, std::span<const std::uint32_t> faces);
  // The planes of the held quads (BlockFaceArrays::orderByVisibility); without runs every
  // quad is drawn.
  void setRuns(std::vector<FaceRun> runs) { mRuns = std::move(runs); }
  // Whether the held buffers can be drawn in the current context (none held: true).
  bool usable() const;
  // New colours for every quad: `colour` writes the RGBA bytes (4 vertices each) of the
  // faces it is given.
  using Colourer = std::function<void(std::span<const std::uint32_t> faces, std::uint8_t *rgba)>;
  void recolour(const Colourer &colour);
  // Draws the quads that the eye can see, batch by batch; `between` runs after each piece
  // but the last with the fraction of quads drawn so far and stops the drawing by
  // returning false. False when stopped.
  bool draw(const ViewingEye *eye = nullptr, const std::function<bool(double drawn)> &between = {}) const;

  std::size_t quadCount() const { return mFaces.size(); }
  bool empty() const { return mBatches.empty(); }
  // What the held buffers take, in bytes.
  std::size_t bufferBytes() const;

private:
  struct Batch {
    unsigned vertices = 0, colours = 0;
    std::size_t first = 0, quads = 0;
  };
  class BatchPacer;
  // Draws quads first .. last - 1 (of all held) from the batches holding them.
  bool drawRange(std::size_t first, std::size_t last, std::size_t &drawn, std::size_t total,
                 BatchPacer &pacer, const std::function<bool(double)> &between) const;

  std::vector<Batch> mBatches;
  std::vector<std::uint32_t> mFaces;
  std::vector<FaceRun> mRuns;
  // Two triangles per quad for the largest batch held: the renderer draws indexed
  // triangles from buffers without turning quads into triangles at every picture.
  unsigned mTriangles = 0;
  std::size_t mTriangleQuads = 0;
};

} // namespace oxel
