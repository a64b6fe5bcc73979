#pragma once
// The two-dimensional hot spot designs: a regular grid of new samples over the current
// layer, spaced so that an elliptical hot spot is found with a known probability. The four
// designs differ in which hot spot calculation fixes the grid and in their closing message.
#include <string>
#include <vector>

#include "main/model/PlanePoint.h"
#include "main/model/design/TwoDEllipGridFunctions.h"
#include "main/model/producers/PictureState.h"

class clsElipGrid;
class clsErrorReport;
class clsPolygonLevel;

namespace modGeneralModeling {

// Calculation kinds: grid size for the budget, grid size for the goal probability, the
// smallest detectable hot spot, the probability of hitting.
enum HotSpotCalculation : long {
  kGridForBudget = 0,
  kGridForProbability = 1,
  kSmallestHotSpot = 2,
  kHitProbability = 3
};

// The most grid points a design lays out.
inline constexpr long kMostHotSpotGridPoints = 10000;

// Runs the calculation of the kind, checks the size of its grid and builds the grid points
// inside the polygon level (absent: every node). The message holds the calculation's text
// or the reason it failed; a failure is shown to the analyst here.
void CalculateHotSpotGridDesign(clsElipGrid &grid, const clsPolygonLevel *level, long kind,
                                const modTwoDEllipGridFunctions::GridBox &box, long &count,
                                std::vector<model::PlanePoint> &points, std::string &message, bool &ok);
// The grid nodes inside the polygon level, in walking order; 0 and no points, after a
// message, when more than kMostHotSpotGridPoints would be kept or the grid cannot be walked.
long BuildHotSpotGridPoints(const clsElipGrid &grid, const clsPolygonLevel *level,
                            const modTwoDEllipGridFunctions::GridBox &box,
                            std::vector<model::PlanePoint> &points, bool &ok);

} // namespace modGeneralModeling

namespace design {

// Design type codes of the four designs.
inline constexpr long kHotSpotByCost = 10, kHotSpotUnknown = 11, kHotSpotProbability = 12,
                      kHotSpotByDefinition = 18;

bool IsTwoDHotSpotDesign(long type);
// The design of the code on the program-wide hot spot record and data extent; the record
// receives the calculation's results.
void RunTwoDHotSpotDesign(long type, const producers::PictureInputs &inputs,
                          producers::PictureResults &results, clsErrorReport &errors);

} // namespace design
