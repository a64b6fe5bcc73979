#pragma once
// What the view needs of one set of isosurface shell options (count and value range);
// the value grid supplies the real ones.
#include <cstdint>

#include "viewer3d/util/CViewSaver.h"

namespace oxel {

class IShellOptions : public ISerializable {
public:
  // The same minimum, maximum and number of shells.
  virtual bool equals(const IShellOptions &other) const = 0;
  virtual bool bLastLoadOfPropertiesChangedValues() const = 0;

  // What the options window shows of the set.
  virtual std::int32_t numberShells() const = 0;
  virtual double minValue() const = 0;
  virtual double maxValue() const = 0;
};

} // namespace oxel
