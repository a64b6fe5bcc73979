#include "main/core/clsGeospatialParameters.h"

clsGeospatialParameters::clsGeospatialParameters()
    : mvarGridDefinition(std::make_shared<clsGridDefinition>()),
      mvarSampleGridDefinition(std::make_shared<clsGridDefinition>()) {}

long clsGeospatialParameters::GSLIBEstimationOption() const {
  switch (mvarEstimationOption) {
  case 1:
    return 1;
  case 2:
    return 3;
  default:
    return 0;
  }
}

double clsGeospatialParameters::GSLIBEstimationParameter() const {
  return mvarEstimationOption == 2 ? mvarEstimationPercentile : 0.0;
}

double clsGeospatialParameters::HorizontalSearchAnisotropy() const {
  if (mvarSearchRadiusAlongMajorAxis == 0)
    return 1.0;
  const double ratio = mvarSearchRadiusAlongMinorAxis / mvarSearchRadiusAlongMajorAxis;
  return ratio == 0 ? 1.0 : ratio;
}

double clsGeospatialParameters::VerticalSearchAnisotropy() const {
  if (mvarSearchRadiusAlongMajorAxis == 0)
    return 1.0;
  return mvarVerticalSearchRadius / mvarSearchRadiusAlongMajorAxis;
}
