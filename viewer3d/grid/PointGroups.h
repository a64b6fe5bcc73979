#pragma once
// The control's one collection of point groups, keyed by group name without regard to
// letter case. Adding points finds the group of the given name or creates it; picking asks
// it for the point under a selection name; the scene's drawing draws every group.
#include "viewer3d/grid/PointGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace oxel {

class PointGroups : public ISerializable {
public:
  void forceUpdateOfDisplayListNextPaint();
  // Index 0 empty, then the names in order of first creation.
  std::vector<std::string> getGroupNames() const;
  void clearGroups();
  void deleteGroup(const std::string &groupName);
  void addPoint(double X, double Y, double Z, double Value, const std::string &groupName,
                const std::string &pointName = {});
  void addPointsSpecifyInclude(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                               const VariantArray &Value, bool bTreatZAsDepth,
                               const VariantArrayOf<bool> &bIncludePoint,
                               const std::string &groupName = "Default");
  void addPoints(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                 const VariantArray &Value, bool bTreatZAsDepth, const std::string &groupName);
  bool groupExists(const std::string &groupName) const;

  // A new group under the name, replacing any group held under it.
  std::shared_ptr<PointGroup> createPointGroup(const std::string &groupName);
  std::shared_ptr<PointGroup> getPointGroup(const std::string &groupName) const;
  std::shared_ptr<PointGroup> getOrCreatePointGroup(const std::string &groupName);
  void spitOutOpenGL(const CPointRange &viewRange, ColorLegend *legend, double minimumValue,
                     double maximumValue, double topElevation, const std::array<double, 3> &origin);
  std::shared_ptr<CDataPoint> getDataPointByOpenGLName(std::int32_t name) const;
  long Count() const { return static_cast<long>(mGroups.size()); }

  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override;
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override;

private:
  std::vector<std::shared_ptr<PointGroup>>::const_iterator find(const std::string &groupName) const;

  std::vector<std::shared_ptr<PointGroup>> mGroups;
  std::vector<std::string> mNames;
};

} // namespace oxel
