#include "main/plot/modGraphicFunctionsLibrary.h"

#include <cmath>

#include "main/core/clsVariographyCutoff.h"
#include "platform/vbrt/Checked.h"

namespace modGraphicFunctionsLibrary {

namespace {

constexpr double kNotUsed = -999;

// The variogram of one structure at distance h with range a and contribution c; the ranges
// are taken as they are (no factor 3 or its square root).
double StructureValue(const clsCorrelationStructure &s, double h, double a) {
  const double c = s.Contribution;
  switch (static_cast<long>(std::nearbyint(s.StructureID))) {
  case 1: {
    if (h >= a)
      return c;
    const double r = vbrt::Div(h, a);
    return c * (1.5 * r - 0.5 * r * r * r);
  }
  case 2:
    return c * (1 - std::exp(-vbrt::Div(h, a)));
  case 3:
    return c * (1 - std::exp(-vbrt::Div(h * h, a * a)));
  default:
    return 0;
  }
}

} // namespace

void CalculateCorrelationModelCurves(const clsVariographyCutoff &cutoff, double maximumDistance, long points,
                                     std::vector<std::vector<double>> &modelValues,
                                     std::vector<double> &modelDistances, long curves) {
  modelDistances.assign(static_cast<size_t>(points) + 1, 0);
  modelValues.assign(static_cast<size_t>(curves) + 1,
                     std::vector<double>(static_cast<size_t>(points) + 1, 0));
  const clsCorrelationStructure *structures[] = {&cutoff.CorrelationFirst, &cutoff.CorrelationSecond};
  for (long i = 1; i <= points; ++i) {
    const double h = vbrt::Div(static_cast<double>(i - 1), static_cast<double>(points - 1)) * maximumDistance;
    modelDistances[static_cast<size_t>(i)] = h;
    for (long d = 1; d <= curves; ++d) {
      double value = 0;
      for (const clsCorrelationStructure *s : structures)
        if (s->StructureID != kNotUsed)
          value += StructureValue(*s, h, d == 1 ? s->MajorRange : s->MinorRange);
      modelValues[static_cast<size_t>(d)][static_cast<size_t>(i)] = value + cutoff.Nugget;
    }
  }
}

} // namespace modGraphicFunctionsLibrary
