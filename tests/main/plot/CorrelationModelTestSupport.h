#pragma once
// A complete correlation model for the graph tests: a nugget of 0.1 and one isotropic
// spherical structure of contribution 1 and range 10.
#include "main/core/clsVariographyCutoff.h"

inline void MakeOneSphericalStructure(clsVariographyCutoff &cutoff) {
  cutoff.ReSetClass(-999, false);
  cutoff.Nugget = 0.1;
  cutoff.CorrelationFirst.HorizontalAngle = 0;
  cutoff.CorrelationFirst.StructureID = 1;
  cutoff.CorrelationFirst.Contribution = 1;
  cutoff.CorrelationFirst.MajorRange = 10;
  cutoff.CorrelationFirst.MinorRange = 10;
  cutoff.CorrelationSecond.StructureID = -999;
}
