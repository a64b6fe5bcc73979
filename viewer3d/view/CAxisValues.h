#pragma once
// Three stepped values, one per axis, that change together as one camera record: the
// scaling and the translation of a view. A change of any component is announced as a
// change of the record; a replaced component is the only one heard from then on.
#include <memory>
#include <string>

#include "viewer3d/util/CValueandDiff.h"
#include "viewer3d/view/ChangeSignal.h"
#include "viewer3d/view/PrefixedSerializable.h"

namespace oxel {

class CAxisValues : public PrefixedSerializable {
public:
  ~CAxisValues() override;
  CAxisValues(const CAxisValues &) = delete;
  CAxisValues &operator=(const CAxisValues &) = delete;

  CValueandDiff &X() const { return *mAxes[0].value; }
  CValueandDiff &Y() const { return *mAxes[1].value; }
  CValueandDiff &Z() const { return *mAxes[2].value; }
  void setX(std::shared_ptr<CValueandDiff> value) { install(0, std::move(value)); }
  void setY(std::shared_ptr<CValueandDiff> value) { install(1, std::move(value)); }
  void setZ(std::shared_ptr<CValueandDiff> value) { install(2, std::move(value)); }

  void saveProperties(CViewSaver &saver) override;
  // Stores values and steps without any notification; missing keys give the record's
  // defaults.
  void loadProperties(CViewSaver &saver) override;

  ChangeSignal<CAxisValues> ValuesChanged;

protected:
  CAxisValues(std::string tag, double valueIfNotSaved, double deltaIfNotSaved);

private:
  struct Axis {
    std::shared_ptr<CValueandDiff> value;
    int listener = 0;
  };
  void install(int axis, std::shared_ptr<CValueandDiff> value);
  std::string keyOf(int axis, const char *what) const;

  Axis mAxes[3];
  std::string mTag;
  double mValueIfNotSaved, mDeltaIfNotSaved;
};

} // namespace oxel
