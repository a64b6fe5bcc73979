#pragma once
// The risk library's local indicators of spatial association as the LISA maps use them.
// Nodes of one call: w x h per depth, node (r, q) at x0 + (q-1)·dx, y0 + (r-1)·dy (the
// callers pass block centres), in order depth by depth, row by row (south to north),
// column by column; the neighbours of a node are the samples within the search radius in
// three dimensions. Each operation fills its result (1-based) and sets ok; a statistic
// that cannot be computed at a node is -1e20 there.
#include <memory>
#include <vector>

namespace estimation {

// What the calls of one run share, made once by the statistics' Prepare; only the
// statistics that made it look inside.
class LISASamples {
public:
  virtual ~LISASamples() = default;
};

struct LISANodes {
  const std::vector<double> &x, &y, &z, &values; // samples, 1-based
  long w = 0, h = 0;
  std::vector<double> depths; // 1-based
  double dx = 0, dy = 0, x0 = 0, y0 = 0;
  double searchRadius = 0;
  // Prepare's result for these samples, or null (each call then works from the samples).
  const LISASamples *prepared = nullptr;
};

class SpatialStatistics {
public:
  virtual ~SpatialStatistics() = default;
  // The shared state of the calls of one run over these samples; null when the statistics
  // keep none.
  virtual std::shared_ptr<const LISASamples> Prepare(const LISANodes &) { return nullptr; }
  virtual void ReturnLISAMoransI3D(const LISANodes &nodes, std::vector<double> &result, bool &ok) = 0;
  virtual void ReturnLISAGearysC3D(const LISANodes &nodes, std::vector<double> &result, bool &ok) = 0;
  // Counts for the nodes of depth `depth` only; a node whose flag (all depths, node order)
  // is not set gets -1e20.
  virtual void ReturnRipleysK3D(const LISANodes &nodes, long depth, const std::vector<bool> &allIncludes,
                                std::vector<double> &result, bool &ok) = 0;
  virtual void ReturnLISAMoransIProduct3D(const LISANodes &nodes, const std::vector<double> &estimates,
                                          std::vector<double> &result, bool &ok) = 0;
  virtual void ReturnLISAGearysCProduct3D(const LISANodes &nodes, const std::vector<double> &estimates,
                                          std::vector<double> &result, bool &ok) = 0;
};

// The statistics in use: the library's (LibrarySpatialStatistics) unless others are
// installed.
SpatialStatistics &CurrentSpatialStatistics();
// Installs statistics (nullptr restores the library's); gives the previous ones.
SpatialStatistics *SetSpatialStatistics(SpatialStatistics *statistics);

} // namespace estimation
