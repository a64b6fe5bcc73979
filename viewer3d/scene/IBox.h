#pragma once
// A box as the viewer's public interface shows it: mid points, minima and maxima.
namespace oxel {

class IBox {
public:
  virtual ~IBox() = default;
  virtual double xMidPoint() const = 0;
  virtual double yMidPoint() const = 0;
  virtual double zMidPoint() const = 0;
  virtual double xMin() const = 0;
  virtual double yMin() const = 0;
  virtual double zMin() const = 0;
  virtual double xMax() const = 0;
  virtual double yMax() const = 0;
  virtual double zMax() const = 0;
  virtual void setXMin(double value) = 0;
  virtual void setYMin(double value) = 0;
  virtual void setZMin(double value) = 0;
  virtual void setXMax(double value) = 0;
  virtual void setYMax(double value) = 0;
  virtual void setZMax(double value) = 0;
};

} // namespace oxel
