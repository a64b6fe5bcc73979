/*
 * Keeps the point groups in a vector and their names in a second one, and passes adding, drawing,
 * picking, saving and loading on to the groups. Adding points under an unknown name creates the
 * group first. The two vectors hold the same set of names but may differ in order, because
 * replacing a group moves it to the end of the drawing order while its name keeps its place.
 * Lookups go through find, which folds letter case.
 */
#include "viewer3d/grid/PointGroups.h"

#include "viewer3d/grid/CDataPoint.h"

#include "platform/vbrt/Collection.h"

#include <algorithm>

namespace oxel {

// A linear search that folds both sides. The iterator is valid only until mGroups changes.
std::vector<std::shared_ptr<PointGroup>>::const_iterator
PointGroups::find(const std::string &groupName) const {
  const std::string key = vbrt::FoldKey(groupName);
  return std::find_if(mGroups.begin(), mGroups.end(),
                      [&](const auto &g) { return vbrt::FoldKey(g->groupName()) == key; });
}

void PointGroups::forceUpdateOfDisplayListNextPaint() {
  for (const auto &g : mGroups)
    g->forceUpdateOfDisplayListNextPaint();
}

std::vector<std::string> PointGroups::getGroupNames() const {
  std::vector<std::string> names{std::string()};
  names.insert(names.end(), mNames.begin(), mNames.end());
  return names;
}

void PointGroups::clearGroups() {
  mGroups.clear();
  mNames.clear();
}

// The name goes with the group, so a group created again later is listed last.
void PointGroups::deleteGroup(const std::string &groupName) {
  const auto it = find(groupName);
  if (it != mGroups.end())
    mGroups.erase(it);
  const std::string key = vbrt::FoldKey(groupName);
  std::erase_if(mNames, [&](const std::string &n) { return vbrt::FoldKey(n) == key; });
}

bool PointGroups::groupExists(const std::string &groupName) const {
  return find(groupName) != mGroups.end();
}

// The new group starts empty, with default drawing settings and no key prefix. Holders of the
// replaced group keep it alive, but it is no longer drawn or found here. Creating "A", "B" and
// then "a" draws B before a, while the names still read "A", "B".
std::shared_ptr<PointGroup> PointGroups::createPointGroup(const std::string &groupName) {
  auto group = std::make_shared<PointGroup>();
  group->setGroupName(groupName);
  if (const auto it = find(groupName); it != mGroups.end())
    mGroups.erase(it);
  mGroups.push_back(group);
  const std::string key = vbrt::FoldKey(groupName);
  if (std::none_of(mNames.begin(), mNames.end(),
                   [&](const std::string &n) { return vbrt::FoldKey(n) == key; }))
    mNames.push_back(groupName);
  return group;
}

std::shared_ptr<PointGroup> PointGroups::getPointGroup(const std::string &groupName) const {
  const auto it = find(groupName);
  return it == mGroups.end() ? nullptr : *it;
}

std::shared_ptr<PointGroup> PointGroups::getOrCreatePointGroup(const std::string &groupName) {
  auto group = getPointGroup(groupName);
  return group ? group : createPointGroup(groupName);
}

void PointGroups::addPoint(double X, double Y, double Z, double Value, const std::string &groupName,
                           const std::string &pointName) {
  getOrCreatePointGroup(groupName)->addPoint(X, Y, Z, Value, pointName);
}

void PointGroups::addPointsSpecifyInclude(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                                          const VariantArray &Value, bool bTreatZAsDepth,
                                          const VariantArrayOf<bool> &bIncludePoint,
                                          const std::string &groupName) {
  getOrCreatePointGroup(groupName)->addPointsSpecifyInclude(X, Y, Z, Value, bTreatZAsDepth, bIncludePoint);
}

// The group is found or created before the arrays are checked, so arrays that are rejected can
// leave a new, empty group behind.
void PointGroups::addPoints(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                            const VariantArray &Value, bool bTreatZAsDepth, const std::string &groupName) {
  getOrCreatePointGroup(groupName)->addPoints(X, Y, Z, Value, bTreatZAsDepth);
}

void PointGroups::spitOutOpenGL(const CPointRange &viewRange, ColorLegend *legend, double minimumValue,
                                double maximumValue, double topElevation,
                                const std::array<double, 3> &origin) {
  for (const auto &g : mGroups)
    g->spitOutOpenGL(viewRange, legend, minimumValue, maximumValue, topElevation, origin);
}

// All groups draw their numbers from one shared counter, so the first group that knows the number
// settles the search.
std::shared_ptr<CDataPoint> PointGroups::getDataPointByOpenGLName(std::int32_t name) const {
  for (const auto &g : mGroups)
    if (auto point = g->getCDataPointByOpenGLName(name))
      return point;
  return nullptr;
}

void PointGroups::saveProperties(CViewSaver &saver) {
  for (const auto &g : mGroups)
    g->saveProperties(saver);
}

// Only groups that exist already are loaded; none are created from saved settings, so the groups
// must be there first.
void PointGroups::loadProperties(CViewSaver &saver) {
  for (const auto &g : mGroups)
    g->loadProperties(saver);
}

// The first group answers for all, as the setter gives every group the same prefix. Without groups
// the result is empty.
std::string PointGroups::extraPrefixForNextSaveLoad() const {
  return mGroups.empty() ? std::string() : mGroups.front()->extraPrefixForNextSaveLoad();
}

// The prefix is kept in the groups alone: a group created afterwards has none until this is called
// again.
void PointGroups::setExtraPrefixForNextSaveLoad(const std::string &prefix) {
  for (const auto &g : mGroups)
    g->setExtraPrefixForNextSaveLoad(prefix);
}

} // namespace oxel
