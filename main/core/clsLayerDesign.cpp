/*
 * Sets one interpolation option across a design's layers and makes copies of a design whose layers
 * can change apart from the original's.
 */
#include "main/core/clsLayerDesign.h"

clsLayerDesign::clsLayerDesign() : mvarLayers(std::make_shared<colLayer>()) {}

void clsLayerDesign::setVerticalInterpolationOptionForAllLayers(long value) {
  for (const auto &layer : *mvarLayers)
    layer->setLayerInterpolationOption(value);
  mvarVerticalInterpolationOptionForAllLayers = value;
}

std::shared_ptr<clsLayerDesign> clsLayerDesign::Clone() const {
  auto copy = std::make_shared<clsLayerDesign>();
  // Layers are asked for by the texts "1" up to Count, not by numeric position.
  for (long i = 1; i <= mvarLayers->Count(); ++i)
    copy->AddExistingLayer(mvarLayers->Item(std::to_string(i))->Clone());
  copy->mvarName = "Copy of " + mvarName;
  copy->mvarHideFromList = mvarHideFromList;
  copy->mvarLayers->setSiteBoundary(mvarLayers->SiteBoundary());
  // Must follow the adding of layers, since the option reaches only those already held.
  copy->setVerticalInterpolationOptionForAllLayers(mvarVerticalInterpolationOptionForAllLayers);
  copy->mvarFixed = mvarFixed;
  copy->mvarNumberOfLocks = mvarNumberOfLocks;
  copy->mvarCaption = mvarCaption;
  copy->mvarLayers->setCurrentLayerID(mvarLayers->CurrentLayerID());
  copy->mvarEditable = mvarEditable;
  return copy;
}
