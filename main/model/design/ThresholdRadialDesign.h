#pragma once
// The threshold radial design: a ring of new samples around every included data point whose
// value lies above the decision goal (step-out sampling around hits).
#include <vector>

#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsPolygonLevel;
class clsRadialSampleDesign;
class clsRemedialDesign;

namespace model {
class ModellingCore;
}

namespace design {

// Degrees between ring points: 90 for "Corners" and "Neighbors", 45 for both, the typed
// angle or 360/n for "User Defined"; 0 for an unknown type.
double CurrentRadialAngle(const clsRadialSampleDesign &radial);
// Degrees of the first ring point: 45 for "Corners", 0 for "Neighbors" and both; for "User
// Defined" half of 360 mod the angle, both rounded half to even first. An angle that rounds
// to 0 leaves no remainder to halve: 0.
double RadialOffset(const clsRadialSampleDesign &radial);

// The ring points (1-based outputs) from `start` in steps of `step` up to 360 degrees,
// anticlockwise from east, kept when the polygon level (none: every point) holds them; the
// point at 360 is dropped when the ring started at 0. A step not above 0 gives no ring.
void CalculateRadialPointsAroundACentre(const clsPolygonLevel *level, double centreEasting,
                                        double centreNorthing, double step, double start, double radius,
                                        std::vector<double> &ringEastings,
                                        std::vector<double> &ringNorthings);

// Works out the decision goal (shown), screens the samples against it and rings every
// included exceeding sample; `centres` receives their number. Tells the analyst how many
// points were placed.
void CalculateRadiallNestedSampleLocations(const producers::PictureInputs &inputs, model::ModellingCore &core,
                                           const clsRemedialDesign &remedial,
                                           const clsRadialSampleDesign &radial, bool coreSamples,
                                           producers::PictureResults &results, long &centres,
                                           clsErrorReport &errors);

} // namespace design
