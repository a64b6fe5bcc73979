#pragma once
// The public interface of the 3D viewer control as its host sees it: the settings the host
// makes, the block value requests the control raises (answered inside the request, also
// re-entrantly), the saved-view database the host offers, and the GIS layer list. The
// host holds the control through this interface only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "viewer3d/control/IOxel3DControl.h"
#include "viewer3d/scene/clsGISStructurePrint.h"
#include "viewer3d/view/IHasDBForSavingViews.h"

class QWidget;

namespace oxel {

// The control's own list of GIS layers.
class clsGISStructurePrints {
public:
  virtual ~clsGISStructurePrints() = default;
  // Removes the layer when the list holds it; nothing otherwise.
  virtual void RemoveGISLayerIfThere(const std::shared_ptr<clsGISStructurePrint> &layer) = 0;
};

// The control as a host window holds it: what the host drives (IOxel3DControl) and the
// hosting itself.
class Oxel3DControl : public IOxel3DControl {
public:
  // The widget that shows the 3D picture on the host's window.
  virtual QWidget *Widget() = 0;

  virtual void setbLetUserEditLegend(bool value) = 0;
  virtual void setSubtitle(const std::string &value) = 0;
  virtual void setbShowLabelsTab(bool value) = 0;

  // Requests for block values; the host answers inside them with the Pass calls. The
  // arrays are the host's own (1-based, one element per block) and are not copied.
  std::function<void()> NeedArrays;
  std::function<void()> NeedValueAndIncludeArrays;
  std::function<void()> NeedValueArray;
  virtual void PassArrays(const std::vector<double> &valueArray_1D, const std::vector<bool> &bIncludeArray_1D,
                          const std::vector<double> &RemediationArray_1D_NotUsedIfbRemediationIsFalse) = 0;
  virtual void PassValueAndIncludeArrays(const std::vector<double> &valueArray_1D,
                                         const std::vector<bool> &bIncludeArray_1D) = 0;
  virtual void PassValueArray(const std::vector<double> &valueArray_1D) = 0;

  // Adds a layer under the key (drawn at once only when asked); gives the layer as stored,
  // or none when the control did not store it.
  virtual std::shared_ptr<clsGISStructurePrint>
  AddGISLayer(const std::shared_ptr<clsGISStructurePrint> &clsGIS, const std::string &key,
              bool bReDrawImmediatelY) = 0;
  virtual clsGISStructurePrints &getClsGISLayers() = 0;
  // Releases every reference to host objects.
  virtual void tearDown() = 0;
};

} // namespace oxel
