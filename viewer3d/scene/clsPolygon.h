#pragma once
// A flat polygon of N points that writes its vertices into a primitive the caller opened:
// the planes and the arrow of the view's frustum picture are quads and triangles. The
// points are shared objects, so two vertices holding one point move together.
#include <array>
#include <memory>

#include "platform/vbrt/RtError.h"
#include "viewer3d/util/cls3dPoint.h"

namespace oxel {

template <int N> class clsPolygon {
public:
  clsPolygon() {
    for (auto &vertex : mVertices)
      vertex = std::make_shared<cls3dPoint>();
  }
  // Vertices from 1 to N; another index raises 9.
  cls3dPoint &Vertices(int index) const { return *mVertices[slot(index)]; }
  std::shared_ptr<cls3dPoint> VertexObject(int index) const { return mVertices[slot(index)]; }
  void setVertices(int index, std::shared_ptr<cls3dPoint> point) {
    mVertices[slot(index)] = std::move(point);
  }
  void WriteOutOpenGL_NoGLBegin() const;

private:
  static size_t slot(int index) {
    if (index < 1 || index > N)
      vbrt::Raise(9);
    return static_cast<size_t>(index - 1);
  }
  std::array<std::shared_ptr<cls3dPoint>, N> mVertices;
};

using clsQuad = clsPolygon<4>;
using clsTriangle = clsPolygon<3>;

} // namespace oxel
