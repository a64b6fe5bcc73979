#pragma once
// The box spanned by the view's axis ranges: the lights sit on its corners. The axes of
// the bounding cube answer it.
namespace oxel {

class IAxisRanges {
public:
  virtual ~IAxisRanges() = default;
  virtual double xMinimum() const = 0;
  virtual double xMaximum() const = 0;
  virtual double yMinimum() const = 0;
  virtual double yMaximum() const = 0;
  virtual double zMinimum() const = 0;
  virtual double zMaximum() const = 0;
};

} // namespace oxel
