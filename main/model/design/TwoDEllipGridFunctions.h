#pragma once
// The four questions of a two-dimensional hot spot search about the design record: the grid
// spacing that finds the hot spot with the goal probability, the smallest hot spot a grid
// finds, the probability that a grid hits a hot spot, and the closest grid a budget pays
// for. Each writes its results back into the record and composes a result text (lines
// joined by a carriage return); failures come back as ok = false with the text in
// `message`. Lengths are in site units, taken as metres; the record's unit codes change
// only what the texts show.
#include <functional>
#include <string>

class clsElipGrid;
class clsPolygonLevel;

namespace modTwoDEllipGridFunctions {

// The box a grid is laid over: the data extent of the site.
struct GridBox {
  double area = 0, width = 0, height = 0, west = 0, south = 0;
};

void CalculateGridSizeForProbability(clsElipGrid &grid, const GridBox &box, const clsPolygonLevel *level,
                                     std::string &message, bool &ok);
void CalculateSmallestDetectableHotSpot(clsElipGrid &grid, std::string &message, bool &ok);
void CalculateProbabilityOfHittingHotSpot(clsElipGrid &grid, std::string &message, bool &ok);
// The search ends on the spacing with the most nodes the budget still pays for.
void CalculateGridSizeForBudget(clsElipGrid &grid, const GridBox &box, const clsPolygonLevel *level,
                                std::string &message, bool &ok);

// Visits the nodes of the grid over the box in order (rows south to north, west to east
// in a row) until the visitor answers false. Square (1): `eastingSpacing` both ways;
// rectangular (any other code but 2): rows `northingSpacing` apart; both start half a
// spacing in and include a node on the north or east edge. Triangular (2): rows
// sqrt(0.75) * spacing apart, odd rows from half a spacing in, even rows from a whole
// spacing in, strictly inside the box. Coordinates are built by repeated addition. False
// when the spacings describe no grid or one with too many nodes to walk.
bool ForEachGridNode(double gridType, double eastingSpacing, double northingSpacing, const GridBox &box,
                     const std::function<bool(double easting, double northing)> &visit);
// The nodes inside the polygon level (every node when it is absent); ok false and 0 when
// the grid cannot be walked.
long CountGridNodesInPolygons(double gridType, double eastingSpacing, double width, double west,
                              double northingSpacing, double height, double south,
                              const clsPolygonLevel *level, bool &ok);

// How the results of a hot spot search are written, one form each: a probability as a
// percentage with two decimals ("80 %"), a length or an area with two decimals ("0.5").
std::string ProbabilityText(double probability);
std::string LengthText(double length);

// Unit codes: 0 metres, 1 feet, 2 inches; any other code gives 0.
double ConvertMetersToUnits(double length, double unitCode);
double ConvertUnitsToMeters(double length, double unitCode);

} // namespace modTwoDEllipGridFunctions
