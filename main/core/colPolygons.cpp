#include "main/core/colPolygons.h"

namespace {

std::string StyleBaseName(long style) {
  switch (style) {
  case 1:
    return "Polygon";
  case 2:
    return "Ellipse";
  case 3:
    return "Rectangle";
  default:
    return {};
  }
}

} // namespace

std::string colPolygons::MakeNameUnique(const clsPolygonStructure &shape) const {
  const std::string &name = shape.Name();
  if (!name.empty() && !mCol.Contains(name))
    return name;
  const std::string base = name.empty() ? StyleBaseName(shape.Style()) : name;
  for (long n = 1;; ++n) {
    std::string candidate = base + " " + std::to_string(n);
    if (!mCol.Contains(candidate))
      return candidate;
  }
}

std::shared_ptr<clsPolygonStructure>
colPolygons::AddAnExistingPolygonStructureToTheCollection(std::shared_ptr<clsPolygonStructure> shape) {
  shape->setName(MakeNameUnique(*shape));
  mCol.Add(shape->Name(), shape);
  return shape;
}

std::shared_ptr<clsPolygonStructure> colPolygons::Item(const std::string &name) const {
  return mCol.Contains(name) ? mCol.Item(name) : nullptr;
}

std::shared_ptr<clsPolygonStructure> colPolygons::Item(long position) const {
  return position >= 1 && position <= mCol.Count() ? mCol.Item(position) : nullptr;
}
