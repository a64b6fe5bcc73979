/*
 * Keeps a flag per grid node saying whether it still qualifies as a sample place, with a running
 * count of those left. One pass can set the flags up and tests each node against its layer, its
 * eligibility and the existing data; the other tests only points added since, so it needs flags
 * already sized to the grid. Both walk the nodes in the same numbering and change the caller's
 * flags and count in place. After set-up a flag only goes from true to false.
 */
#include <cmath>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/LayerGeometry.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/modGeneralModeling.h"

namespace modGeneralModeling {

namespace {

size_t At(long index) {
  return static_cast<size_t>(index);
}

// The node centres of a grid, visited layer by layer, row by row, column by column.
template <class Visit> void ForEachNode(const clsGeospatialParameters &settings, long layer, Visit &&visit) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
  // Numbering runs on from the layers before: with 3 columns and 2 rows, layer 2 starts from 6 and
  // its first node is 7.
  long node = nx * ny * (layer - 1);
  for (long r = 1; r <= ny; ++r)
    for (long c = 1; c <= nx; ++c) {
      ++node;
      visit(node, grid.Xbegin() + (c - 1) * grid.XSize() + grid.XSize() / 2,
            grid.Ybegin() + (r - 1) * grid.YSize() + grid.YSize() / 2);
    }
}

// The node must still be qualifying when this is called, or the count would drop twice for it;
// both callers test the flag first.
void Withdraw(std::vector<bool> &qualifying, long node, long &count) {
  qualifying.at(At(node)) = false;
  --count;
}

bool AtTheCentre(double x, double y, double e, double n) {
  return e == x && n == y;
}

bool NearerThan(double x, double y, double e, double n, double distance) {
  // The comparison is strict: a point 3 east and 4 north of the centre is 5 away and does not
  // count as nearer than 5.
  return std::sqrt((x - e) * (x - e) + (y - n) * (y - n)) < distance;
}

bool DataWithdrawNode(double x, double y, const clslayer &layer, bool separation, long numberOfData,
                      bool includedDataOnly, const std::vector<double> &e, const std::vector<double> &n,
                      const std::vector<double> &z, const std::vector<bool> &dataIncluded, double distance) {
  for (long k = 1; k <= numberOfData; ++k) {
    // Without separation only an exact match in plan withdraws the node; the point's layer and its
    // included flag play no part.
    if (!separation) {
      if (AtTheCentre(x, y, e.at(At(k)), n.at(At(k))))
        return true;
      continue;
    }
    if (!layer.PointIsInTheLayer(z.at(At(k))) || (includedDataOnly && !dataIncluded.at(At(k))))
      continue;
    if (NearerThan(x, y, e[At(k)], n.at(At(k)), distance))
      return true;
  }
  return false;
}

} // namespace

void IdentifyQualifyingSampleNodes(const clsGeospatialParameters &settings, const std::vector<bool> &eligible,
                                   long &count, std::vector<bool> &qualifying, bool separation,
                                   const NodeDataPoints &data, bool initialise, double separationDistance,
                                   clsErrorReport &errors) {
  const long numberOfData = data.numberOfData;
  const bool includedDataOnly = data.includedDataOnly;
  const std::vector<double> &eastings = data.eastings;
  const std::vector<double> &northings = data.northings;
  const std::vector<double> &z = data.z;
  const std::vector<bool> &dataIncluded = data.dataIncluded;
  // Slot 0 is a placeholder, so one data point makes a size of 2.
  const bool anyData = eastings.size() >= 2;
  ErrorLocationScope scope(errors, "IdentifyQualifyingSampleNodes");
  model::TrapErrors(errors, [&] {
    const long nodes = eligible.empty() ? 0 : static_cast<long>(eligible.size()) - 1;
    // Without initialising, the flags and count the caller passes in are carried on, and earlier
    // withdrawals stand.
    if (initialise) {
      qualifying.assign(At(nodes) + 1, true);
      qualifying[0] = false;
      count = nodes;
    }
    const colLayer &layers = *settings.Layers();
    for (long l = 1; l <= layers.Count(); ++l) {
      const clslayer &layer = model::LayerNumbered(layers, l);
      ForEachNode(settings, l, [&](long node, double x, double y) {
        if (!qualifying.at(At(node)))
          return;
        if (!layer.Interpolate() || !eligible.at(At(node)))
          return Withdraw(qualifying, node, count);
        if ((separation && !anyData) ||
            !DataWithdrawNode(x, y, layer, separation, numberOfData, includedDataOnly, eastings, northings, z,
                              dataIncluded, separationDistance))
          return;
        Withdraw(qualifying, node, count);
      });
    }
  });
}

void IdentifyNewlyDisqualifiedNodes(const clsGeospatialParameters &settings, std::vector<bool> &qualifying,
                                    const std::vector<double> &newEastings,
                                    const std::vector<double> &newNorthings, const std::vector<double> &newZ,
                                    bool separation, double separationDistance, long &count,
                                    clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "IdentifyNewlyDisqualifiedNodes");
  // The arrays are 1-based, so the number of new points is one less than the size, and an empty
  // array means none.
  const long m = newEastings.empty() ? 0 : static_cast<long>(newEastings.size()) - 1;
  model::TrapErrors(errors, [&] {
    const colLayer &layers = *settings.Layers();
    for (long l = 1; l <= layers.Count(); ++l) {
      const clslayer &layer = model::LayerNumbered(layers, l);
      ForEachNode(settings, l, [&](long node, double x, double y) {
        if (!qualifying.at(At(node)))
          return;
        for (long k = 1; k <= m; ++k) {
          const double e = newEastings[At(k)], n = newNorthings.at(At(k));
          if (!layer.PointIsInTheLayer(newZ.at(At(k))))
            continue;
          // The centre test still matters with separation: at a distance of 0 a point on the
          // centre is not nearer than 0. The first match ends the visit, so the count falls once
          // per node.
          if (AtTheCentre(x, y, e, n) || (separation && NearerThan(x, y, e, n, separationDistance)))
            return Withdraw(qualifying, node, count);
        }
      });
    }
  });
}

} // namespace modGeneralModeling
