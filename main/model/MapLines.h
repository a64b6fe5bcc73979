#pragma once
// The rubber-band line shapes that mouse work leaves on the plot window's canvas, as the
// modelling core reaches them: how many there are and how to hide one. The plot window
// implements it.
namespace model {

class MapLines {
public:
  virtual ~MapLines() = default;
  virtual long Count() const = 0;
  // Line 0 to Count() - 1.
  virtual void SetVisible(long index, bool visible) = 0;
};

} // namespace model
