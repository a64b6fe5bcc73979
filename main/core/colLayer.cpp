#include "main/core/colLayer.h"

#include "main/core/clsDataSpatialExtent.h"
#include "platform/vbrt/RtError.h"

namespace {

constexpr int kSubscriptOutOfRange = 9;
constexpr int kObjectNotSet = 91;

template <typename T> T At(const std::vector<T> &values, long i) {
  if (i < 0 || static_cast<size_t>(i) >= values.size())
    vbrt::Raise(kSubscriptOutOfRange);
  return values[static_cast<size_t>(i)];
}

} // namespace

colLayer::colLayer() : mvarSiteBoundary(std::make_shared<clsDataSpatialExtent>()) {}

void colLayer::AddExistingLayer(std::shared_ptr<clslayer> layer) {
  const std::string key = std::to_string(layer->ZOrder());
  mCol.Add(key, std::move(layer));
}

void colLayer::Create(const std::vector<double> &zMinimum, const std::vector<double> &zMaximum,
                      const std::vector<std::shared_ptr<clsPolygonLevel>> &polygonLevels,
                      const std::vector<bool> &interpolate) {
  mCol.Clear();
  const long upper = static_cast<long>(zMinimum.size()) - 1;
  for (long i = 1; i <= upper; ++i) {
    auto layer = std::make_shared<clslayer>();
    layer->setZOrder(i);
    layer->setZMaximum(At(zMaximum, i));
    layer->setZMinimum(zMinimum[static_cast<size_t>(i)]);
    layer->setPolygonLevel(At(polygonLevels, i));
    layer->setInterpolate(At(interpolate, i));
    mCol.Add(std::to_string(i), std::move(layer));
  }
}

void colLayer::Add(std::shared_ptr<clslayer> layer) {
  mCol.Add(std::to_string(mCol.Count() + 1), std::move(layer));
}

std::shared_ptr<clslayer> colLayer::ItemOrNone(long number) const {
  const std::string key = std::to_string(number);
  return mCol.Contains(key) ? mCol.Item(key) : nullptr;
}

std::shared_ptr<clslayer> colLayer::CurrentLayer() const {
  return ItemOrNone(mvarCurrentLayerID);
}

std::shared_ptr<clslayer> colLayer::LayerBeingInterpolated() const {
  return ItemOrNone(mvarLayerBeingInterpolatedID);
}

bool colLayer::InsideSiteBoundary(double easting, double northing) const {
  if (!mvarSiteBoundary)
    vbrt::Raise(kObjectNotSet);
  return mvarSiteBoundary->HoldsPosition(easting, northing);
}

std::shared_ptr<clslayer> colLayer::LayerWherePointIsFound(double z) const {
  std::shared_ptr<clslayer> found;
  for (const auto &layer : mCol)
    if (layer->PointIsInTheLayer(z))
      found = layer;
  return found;
}

double colLayer::VerticalMinimum() const {
  return mCol.Item("1")->ZMinimum();
}

double colLayer::VerticalMaximum() const {
  return mCol.Item(std::to_string(mCol.Count()))->ZMaximum();
}
