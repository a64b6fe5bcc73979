#pragma once
// The label beside the pointer in which the point information of the step panel shows a
// sample's value or a shape's name; the plot window's canvas provides it.
class QString;

class InformationLabel {
public:
  virtual ~InformationLabel() = default;
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  virtual void Move(double left, double top) = 0;
  virtual void SetCaption(const QString &caption) = 0;
  virtual void Show() = 0;
};
