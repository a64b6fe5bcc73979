#pragma once
// The 3D hot-spot design. It holds estimation settings of its own, so it lives apart from
// the other design records, whose users need not see those settings.
#include <memory>

class clsGeospatialParameters;

// The 3D hot-spot design; unset sizes are -1e20.
class clsMorvelEllipGridParameters {
public:
  double EllipseXSize() const { return mvarX; }
  void setEllipseXSize(double value) { mvarX = value; }
  double EllipseYSize() const { return mvarY; }
  void setEllipseYSize(double value) { mvarY = value; }
  double EllipseZSize() const { return mvarZ; }
  void setEllipseZSize(double value) { mvarZ = value; }
  long NumberOfSimulations() const { return mvarNumberOfSimulations; }
  void setNumberOfSimulations(long value) { mvarNumberOfSimulations = value; }
  long PointInLayerToSample() const { return mvarPointInLayer; }
  void setPointInLayerToSample(long value) { mvarPointInLayer = value; }
  // Results of the search: the share of simulated hot spots holding a sample, and the
  // average number of samples inside one.
  double ProbabilityOfHitting() const { return mvarProbabilityOfHitting; }
  void setProbabilityOfHitting(double value) { mvarProbabilityOfHitting = value; }
  double AverageNumberOfHits() const { return mvarAverageNumberOfHits; }
  void setAverageNumberOfHits(double value) { mvarAverageNumberOfHits = value; }
  const std::shared_ptr<clsGeospatialParameters> &GeospatialParameters() const { return mvarGeospatial; }

private:
  double mvarX = -1e20;
  double mvarY = -1e20;
  double mvarZ = -1e20;
  long mvarNumberOfSimulations = 0;
  double mvarProbabilityOfHitting = 0;
  double mvarAverageNumberOfHits = 0;
  long mvarPointInLayer = 0;
  std::shared_ptr<clsGeospatialParameters> mvarGeospatial = NewGeospatialParameters();

  // The search's own settings start with a grid of their own, so that its sizes can be
  // read and stored before the step panel points it at the project's grids.
  static std::shared_ptr<clsGeospatialParameters> NewGeospatialParameters();
};
