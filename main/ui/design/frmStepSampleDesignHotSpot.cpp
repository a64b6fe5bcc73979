// The hot-spot boxes of the sample design step: which of them follow the chosen design, and
// the form's reading and showing of its hot-spot record, which its panel does.
#include "main/core/clsSampleDesignParameters.h"
#include "main/ui/StepForms.h"
#include "main/ui/design/HotSpotPanel.h"
#include "platform/vbrt/RtError.h"

// Sets which hot-spot boxes can be used, from the design code and the grid type of mclsElipGrid.
// The flag passed in is not read. Without a hot-spot design code it raises error 9, and without a
// grid record error 91, before any box is changed.
void frmStepSampleDesign::SetEnableDisableForHotSpotSearchDesigns(bool &) {
  const long code = design::HotSpotDesignCode(*this);
  if (code == 0)
    vbrt::Raise(9);
  if (!mclsElipGrid)
    vbrt::Raise(91);
  // The record's value 3 goes with position 2 of the grid type list, which the full checks call
  // kRectangleGrid.
  const bool rectangular = mclsElipGrid->GridType == 3;
  const auto box = [this](const char *name) { return ctl(name); };
  switch (code) {
  case 10:
  case 18:
    design::SetHotSpotBoxUsable(box("txtbxXlength"), false);
    design::SetHotSpotBoxUsable(box("txtbxYLength"), false);
    design::SetHotSpotBoxUsable(box("txtbxRatio"), rectangular);
    // Design 10 leaves the area and axis length boxes in the state they already had.
    if (code == 18) {
      design::SetHotSpotBoxUsable(box("txtbxHotSpotArea"), true);
      design::SetHotSpotBoxUsable(box("txtbxHotSpotAxisLength"), true);
    }
    break;
  case 11:
  case 12:
    // Here the X length is an entry. Y length and ratio count only for a rectangular grid, and the
    // area and axis length only for design 12.
    design::SetHotSpotBoxUsable(box("txtbxXlength"), true);
    design::SetHotSpotBoxUsable(box("txtbxRatio"), rectangular);
    design::SetHotSpotBoxUsable(box("txtbxYLength"), rectangular);
    design::SetHotSpotBoxUsable(box("txtbxHotSpotArea"), code == 12);
    design::SetHotSpotBoxUsable(box("txtbxHotSpotAxisLength"), code == 12);
    break;
  default:
    break;
  }
}

void frmStepSampleDesign::CheckTwoDEllipGridParameters(clsElipGrid &grid, double missingValue,
                                                       bool whileLooking) {
  design::HotSpotPanel::Of(*this).ReadInto(grid, missingValue, whileLooking);
}

void frmStepSampleDesign::LoadElipGrid(const clsElipGrid &grid, double missingValue) {
  design::HotSpotPanel::Of(*this).Show(grid, missingValue);
}
