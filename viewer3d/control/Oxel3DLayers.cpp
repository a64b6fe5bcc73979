/*
 * Keeps the control's map layers in a keyed collection counted from 1 and runs the joint work on
 * them: translating, colouring, drawing and measuring. Add stores a layer, tells it its key and
 * recomputes the joint rectangle, which the outline uses when no window is passed. The two drawing
 * loops skip layers that are off and do nothing while mDrawMaps is false. The distance and height
 * queries go through the layers themselves, not the rectangle, and count a layer once its
 * Translated() is true. Reach offers the same queries to the render path.
 */
#include "viewer3d/control/Oxel3DLayers.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/vbrt/RtError.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"
#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/util/modColorUtilities.h"

namespace oxel {

// The render path's view of the list: only layers that were read reach anywhere, so an
// unread layer (extent 0 to 0) does not pull the far plane to the coordinate origin.
class Oxel3DLayers::Reach : public IMapLayerExtent {
public:
  explicit Reach(const Oxel3DLayers &layers) : mLayers(layers) {}
  int Count() const override {
    // Counts by the same test the distance and height queries use, so a count of 0 goes with a
    // distance of -1 and heights of 0. Three layers of which one is unread give 2.
    return static_cast<int>(std::count_if(mLayers.begin(), mLayers.end(),
                                          [](const auto &layer) { return layer && layer->Translated(); }));
  }
  double getMaximumDistanceFromPoint(const cls3dPoint &centre, double sx, double sy,
                                     double sz) const override {
    return mLayers.getMaximumDistanceFromPoint(centre, sx, sy, sz);
  }
  double getMaximumZ() const override { return mLayers.getMaximumZ(); }
  double getMinimumZ() const override { return mLayers.getMinimumZ(); }

private:
  const Oxel3DLayers &mLayers;
};

// The adapter keeps a reference to this list, so it must not outlive it; holding it in mReach ties
// the two lifetimes together.
Oxel3DLayers::Oxel3DLayers() : mReach(std::make_unique<Reach>(*this)) {}

// Defaulted here rather than in the header because unique_ptr needs the complete Reach to delete
// it.
Oxel3DLayers::~Oxel3DLayers() = default;

const IMapLayerExtent &Oxel3DLayers::reach() const {
  return *mReach;
}

void Oxel3DLayers::forceUpdateOfDisplayListNextPaint() {
  for (const Layer &layer : mLayers)
    layer->setbOpenGLDisplayListSetUp(false);
}

void Oxel3DLayers::SetAllLayerColors(long lngColor) {
  for (const Layer &layer : mLayers)
    layer->setLayerColor(lngColor);
}

void Oxel3DLayers::NewDXFFile(clsGISStructurePrint &clsInstanceRaisingEvent) {
  if (NewDXFFileEvent)
    NewDXFFileEvent(clsInstanceRaisingEvent);
}

// The joint rectangle is not recomputed here; call UpdateBoundingRectangle afterwards where the
// new extents matter.
void Oxel3DLayers::TranslateAllThatHaveNotBeenTranslated() {
  for (const Layer &layer : mLayers)
    if (!layer->Translated())
      layer->Translate();
}

bool Oxel3DLayers::bContainsTheLayer(const clsGISStructurePrint *clsGIS, std::string *strReturnKey) const {
  for (long i = 1; i <= mLayers.Count(); ++i)
    if (mLayers.Item(i).get() == clsGIS) {
      // A layer added without a key gives an empty string, so the return value, not the key, tells
      // whether the layer was found.
      if (strReturnKey)
        *strReturnKey = mLayers.KeyAt(i).value_or("");
      return true;
    }
  if (strReturnKey)
    strReturnKey->clear();
  return false;
}

void Oxel3DLayers::RemoveGISLayerIfThere(const Layer &clsGIS) {
  for (long i = 1; i <= mLayers.Count(); ++i)
    if (mLayers.Item(i) == clsGIS) {
      if (AboutToRemoveClsGIS)
        AboutToRemoveClsGIS(*this, clsGIS);
      // The handler may have changed the list: remove the object where it is now.
      for (long j = 1; j <= mLayers.Count(); ++j)
        if (mLayers.Item(j) == clsGIS) {
          mLayers.Remove(j);
          break;
        }
      // Position i may be stale once the handler has run, so the search ends here. One call takes
      // out at most one entry, even if the same object was added twice.
      return;
    }
}

void Oxel3DLayers::WriteOpenGL_BoundingRect_CalculateBasedOnCurrentLayersUnlessPassed(
    long theColor, std::optional<std::array<double, 4>> window) const {
  // The order is min x, max x, min y, max y. A window of {0, 10, 0, 5} gives the corners (0,5),
  // (0,0), (10,0), (10,5), and GL_LINE_LOOP draws the closing edge back to the first.
  const std::array<double, 4> r = window.value_or(std::array<double, 4>{mMinX, mMaxX, mMinY, mMaxY});
  const auto x0 = static_cast<GLfloat>(r[0]), x1 = static_cast<GLfloat>(r[1]);
  const auto y0 = static_cast<GLfloat>(r[2]), y1 = static_cast<GLfloat>(r[3]);
  glColor4d(modColorUtilities::getRedFraction(theColor), modColorUtilities::getGreenFraction(theColor),
            modColorUtilities::getBlueFraction(theColor), 1.0);
  glBegin(GL_LINE_LOOP);
  glVertex3f(x0, y1, 0);
  glVertex3f(x0, y0, 0);
  glVertex3f(x1, y0, 0);
  glVertex3f(x1, y1, 0);
  glEnd();
}

void Oxel3DLayers::WriteOpenGLforONLayers(bool overrideColor, long lngColorIfOverride) const {
  if (!mDrawMaps)
    return;
  for (const Layer &layer : mLayers)
    if (layer->LayerOn())
      layer->WriteOpenGL(overrideColor, lngColorIfOverride);
}

void Oxel3DLayers::WriteOpenGLforONLayersOnBackground(long background) const {
  if (!mDrawMaps)
    return;
  for (const Layer &layer : mLayers)
    if (layer->LayerOn()) {
      const bool shows = modColorUtilities::showsOnBackground(layer->LayerColor(), background);
      // The second argument counts only with the override flag set, so a layer that shows passes a
      // plain 0.
      layer->WriteOpenGL(!shows, shows ? 0 : modColorUtilities::getContrastingColor(background));
    }
}

bool Oxel3DLayers::bAnyLayerTransparent() const {
  return std::any_of(mLayers.begin(), mLayers.end(), [](const Layer &layer) {
    return layer->LayerOn() && layer->AlphaforTransparency() < 1;
  });
}

Oxel3DLayers::Layer Oxel3DLayers::Add(Layer Item, const std::string &key) {
  if (!Item)
    Item = std::make_shared<clsGISStructurePrintOxel3D>();
  // The collection comes first: a key in use raises here, before the layer's own key is changed or
  // the rectangle recomputed.
  mLayers.Add(Item, key.empty() ? std::nullopt : std::optional<std::string>(key));
  Item->setKeyforClsGISStructurePrintsIAmIn(key);
  UpdateBoundingRectangle();
  return Item;
}

Oxel3DLayers::Layer Oxel3DLayers::Item(const Ref &vntIndexKey) const {
  Layer found;
  // A missing position or key raises inside the collection; the error is swallowed and found stays
  // null. A long is a position from 1 and a string is a key, so "2" looks for a key, not the
  // second layer.
  vbrt::IgnoreErrors([&] {
    found = std::holds_alternative<long>(vntIndexKey) ? mLayers.Item(std::get<long>(vntIndexKey))
                                                      : mLayers.Item(std::get<std::string>(vntIndexKey));
  });
  return found;
}

void Oxel3DLayers::Remove(const Ref &vntIndexKey) {
  vbrt::IgnoreErrors([&] {
    if (std::holds_alternative<long>(vntIndexKey))
      mLayers.Remove(std::get<long>(vntIndexKey));
    else
      mLayers.Remove(std::get<std::string>(vntIndexKey));
  });
}

void Oxel3DLayers::UpdateBoundingRectangle() {
  if (mLayers.Count() == 0) {
    mMinX = mMaxX = mMinY = mMaxY = 0;
    return;
  }
  // Starting from the first layer instead of 0 keeps the origin out of the rectangle: extents 100
  // to 200 and 150 to 300 give 100 to 300, not 0 to 300.
  const Layer &first = mLayers.Item(1);
  mMaxX = first->MaxX();
  mMaxY = first->MaxY();
  mMinX = first->MinX();
  mMinY = first->MinY();
  for (const Layer &layer : mLayers) {
    mMaxX = std::max(mMaxX, layer->MaxX());
    mMaxY = std::max(mMaxY, layer->MaxY());
    mMinX = std::min(mMinX, layer->MinX());
    mMinY = std::min(mMinY, layer->MinY());
  }
}

double Oxel3DLayers::getMaximumDistanceFromPoint(const cls3dPoint &point, double sx, double sy,
                                                 double sz) const {
  // Point and corners are scaled alike before they are compared. With the point at the origin,
  // scales 1, 1, 2 and a layer reaching to (3, 4) at height 6, the far corner is (3, 4, 12) and
  // the distance 13.
  const double px = point.X().Value() * sx, py = point.Y().Value() * sy, pz = point.Z().Value() * sz;
  double result = -1;
  for (const Layer &layer : mLayers) {
    if (!layer->Translated())
      continue;
    const double corners[4][2] = {{layer->MinX(), layer->MinY()},
                                  {layer->MinX(), layer->MaxY()},
                                  {layer->MaxX(), layer->MaxY()},
                                  {layer->MaxX(), layer->MinY()}};
    // Corners are enough, since the farthest point of a flat rectangle from any point is one of
    // them.
    for (const auto &c : corners) {
      const double dx = c[0] * sx - px, dy = c[1] * sy - py, dz = layer->Z() * sz - pz;
      result = std::max(result, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
  }
  return result;
}

double Oxel3DLayers::getMaximumZ() const {
  // The optional lets the first height stand by itself: heights -5 and -9 give -5, where a start
  // at 0 would give 0.
  std::optional<double> z;
  for (const Layer &layer : mLayers)
    if (layer->Translated())
      z = z ? std::max(*z, layer->Z()) : layer->Z();
  return z.value_or(0);
}

double Oxel3DLayers::getMinimumZ() const {
  std::optional<double> z;
  for (const Layer &layer : mLayers)
    if (layer->Translated())
      z = z ? std::min(*z, layer->Z()) : layer->Z();
  return z.value_or(0);
}

} // namespace oxel
