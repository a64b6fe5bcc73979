#pragma once
// A point group as the host sees it: its drawing switches and the adding and reading of its
// points.
#include "viewer3d/util/VariantArray.h"

#include <memory>
#include <string>
#include <vector>

namespace oxel {

class CDataPoint;

class IPointGroup {
public:
  virtual ~IPointGroup() = default;
  virtual bool bOverrideGlobalBorelineZTop() const = 0;
  virtual void setBOverrideGlobalBorelineZTop(bool value) = 0;
  virtual double borelineZTop() const = 0;
  virtual void setBorelineZTop(double value) = 0;
  virtual bool Visible() const = 0;
  virtual void setVisible(bool value) = 0;
  virtual bool TransparencyBasedOnValue() const = 0;
  virtual void setTransparencyBasedOnValue(bool value) = 0;
  virtual bool BorelineVisible() const = 0;
  virtual void setBorelineVisible(bool value) = 0;
  virtual std::string groupName() const = 0;
  virtual void addPoint(double X, double Y, double Z, double dValue, const std::string &pointName) = 0;
  virtual void addPoints(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                         const VariantArray &Value, bool bTreatZAsDepth) = 0;
  // The point of that name, or none.
  virtual std::shared_ptr<CDataPoint> getCDataPoint(const std::string &Name) = 0;
  virtual std::int32_t pointsizePixels() const = 0;
  virtual void setPointsizePixels(std::int32_t value) = 0;
  // Entry 0 is none; entries 1..n the stored points in drawing order.
  virtual std::vector<std::shared_ptr<CDataPoint>> getAllPoints() = 0;
};

} // namespace oxel
