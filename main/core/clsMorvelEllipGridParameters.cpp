/*
 * Builds a new design's estimation settings here because make_shared needs the full class, which
 * the header only forward-declares.
 */
#include "main/core/clsMorvelEllipGridParameters.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"

std::shared_ptr<clsGeospatialParameters> clsMorvelEllipGridParameters::NewGeospatialParameters() {
  auto parameters = std::make_shared<clsGeospatialParameters>();
  parameters->setGridDefinition(std::make_shared<clsGridDefinition>());
  return parameters;
}
