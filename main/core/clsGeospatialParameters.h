#pragma once
// The estimation settings of one contaminant: interpolation method, search neighbourhood,
// inverse-distance power, spatial-statistics measure, estimation option and percentile,
// the estimation and sample grids and the vertical layers to estimate on.
#include <memory>

#include "main/core/clsGridDefinition.h"

class colLayer;

class clsGeospatialParameters {
public:
  clsGeospatialParameters();

  // Output option of the indicator-kriging post-processing: 1 for the mean, 3 for a
  // percentile, 0 for any other estimation option; its parameter is the percentile.
  long GSLIBEstimationOption() const;
  double GSLIBEstimationParameter() const;
  // Minor / major search radius; 1 when the major radius is 0 or the quotient is 0.
  double HorizontalSearchAnisotropy() const;
  // Vertical / major search radius; 1 when the major radius is 0.
  double VerticalSearchAnisotropy() const;

  double EstimationPercentile() const { return mvarEstimationPercentile; }
  void setEstimationPercentile(double value) { mvarEstimationPercentile = value; }
  long EstimationOption() const { return mvarEstimationOption; }
  void setEstimationOption(long value) { mvarEstimationOption = value; }
  // The grids are shared by reference, not copied.
  const std::shared_ptr<clsGridDefinition> &GridDefinition() const { return mvarGridDefinition; }
  void setGridDefinition(std::shared_ptr<clsGridDefinition> value) { mvarGridDefinition = std::move(value); }
  const std::shared_ptr<clsGridDefinition> &SampleGridDefinition() const { return mvarSampleGridDefinition; }
  void setSampleGridDefinition(std::shared_ptr<clsGridDefinition> value) {
    mvarSampleGridDefinition = std::move(value);
  }
  const std::shared_ptr<colLayer> &Layers() const { return mvarLayers; }
  void setLayers(std::shared_ptr<colLayer> value) { mvarLayers = std::move(value); }
  long LISAModelChoice() const { return mvarLISAModelChoice; }
  void setLISAModelChoice(long value) { mvarLISAModelChoice = value; }
  double LISASearchRadius() const { return mvarLISASearchRadius; }
  void setLISASearchRadius(double value) { mvarLISASearchRadius = value; }
  long Octant() const { return mvarOctant; }
  void setOctant(long value) { mvarOctant = value; }
  long ChosenInterpolationScheme() const { return mvarChosenInterpolationScheme; }
  void setChosenInterpolationScheme(long value) { mvarChosenInterpolationScheme = value; }
  double InverseDistancePower() const { return mvarInverseDistancePower; }
  void setInverseDistancePower(double value) { mvarInverseDistancePower = value; }
  double RotationAngleAboutMajorAxis() const { return mvarRotationAngleAboutMajorAxis; }
  void setRotationAngleAboutMajorAxis(double value) { mvarRotationAngleAboutMajorAxis = value; }
  double MajorAxisVerticalSearchAngle() const { return mvarMajorAxisVerticalSearchAngle; }
  void setMajorAxisVerticalSearchAngle(double value) { mvarMajorAxisVerticalSearchAngle = value; }
  double MajorAxisHorizontalSearchAngle() const { return mvarMajorAxisHorizontalSearchAngle; }
  void setMajorAxisHorizontalSearchAngle(double value) { mvarMajorAxisHorizontalSearchAngle = value; }
  double VerticalSearchRadius() const { return mvarVerticalSearchRadius; }
  void setVerticalSearchRadius(double value) { mvarVerticalSearchRadius = value; }
  double SearchRadiusAlongMinorAxis() const { return mvarSearchRadiusAlongMinorAxis; }
  void setSearchRadiusAlongMinorAxis(double value) { mvarSearchRadiusAlongMinorAxis = value; }
  double SearchRadiusAlongMajorAxis() const { return mvarSearchRadiusAlongMajorAxis; }
  void setSearchRadiusAlongMajorAxis(double value) { mvarSearchRadiusAlongMajorAxis = value; }
  long MinimumData() const { return mvarMinimumData; }
  void setMinimumData(long value) { mvarMinimumData = value; }
  long MaximumData() const { return mvarMaximumData; }
  void setMaximumData(long value) { mvarMaximumData = value; }
  // Which search radii are the defaults over the site boundary, each following the boundary as
  // it moves; the others are radii the analyst typed, which stay. A set of the three radii.
  enum class DefaultRadii : long {
    None = 0,
    Major = 1,
    Minor = 2,
    Vertical = 4,
    Horizontal = Major | Minor,
    All = Major | Minor | Vertical
  };
  DefaultRadii SearchRadiiDefaults() const { return mvarSearchRadiiDefaults; }
  void setSearchRadiiDefaults(DefaultRadii value) { mvarSearchRadiiDefaults = value; }
  // Whether `radius` (one of Major, Minor and Vertical) is a default.
  bool SearchRadiusIsDefault(DefaultRadii radius) const {
    return (static_cast<long>(mvarSearchRadiiDefaults) & static_cast<long>(radius)) != 0;
  }
  // A radius the analyst typed (the record holding it) is theirs from then on, that radius alone:
  // the others keep following the boundary.
  void TakeTypedSearchRadius(DefaultRadii radius) {
    mvarSearchRadiiDefaults =
        static_cast<DefaultRadii>(static_cast<long>(mvarSearchRadiiDefaults) & ~static_cast<long>(radius));
    FollowAVerticalSearchRadiusThatIsNoDistance();
  }
  // A vertical radius that is no distance (0, as the disabled box of a flat site shows it, which
  // the estimate refuses over samples at depth; -999, never given) is no choice of the analyst's:
  // it follows the boundary.
  void FollowAVerticalSearchRadiusThatIsNoDistance() {
    if (!(mvarVerticalSearchRadius > 0))
      mvarSearchRadiiDefaults = static_cast<DefaultRadii>(static_cast<long>(mvarSearchRadiiDefaults) |
                                                          static_cast<long>(DefaultRadii::Vertical));
  }

private:
  long mvarOctant = 0;
  long mvarChosenInterpolationScheme = 0;
  double mvarInverseDistancePower = 0;
  double mvarRotationAngleAboutMajorAxis = 0;
  double mvarMajorAxisVerticalSearchAngle = 0;
  double mvarMajorAxisHorizontalSearchAngle = 0;
  double mvarVerticalSearchRadius = 0;
  double mvarSearchRadiusAlongMinorAxis = 0;
  double mvarSearchRadiusAlongMajorAxis = 0;
  long mvarMinimumData = 0;
  long mvarMaximumData = 0;
  DefaultRadii mvarSearchRadiiDefaults = DefaultRadii::None;
  std::shared_ptr<colLayer> mvarLayers;
  std::shared_ptr<clsGridDefinition> mvarGridDefinition;
  double mvarLISASearchRadius = -999;
  long mvarLISAModelChoice = 1;
  std::shared_ptr<clsGridDefinition> mvarSampleGridDefinition;
  long mvarEstimationOption = 1;
  double mvarEstimationPercentile = 0.5;
};
