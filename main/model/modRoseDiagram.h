#pragma once
// The rose diagram of a cutoff's variogram direction: its experimental variogram again for
// the azimuths 0, 180/N, ..., 180 degrees, resampled onto 75 equal lag steps up to the
// largest lag of any azimuth. The table has N + 1 rows (azimuths) by 76 columns (lag
// distances k times the step): 0 in column 0 and for an azimuth without lags, -1 beyond an
// azimuth's largest lag.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class clsErrorReport;
class clsSampleData;
class clsVariographyCutoff;
class clsVariographyDirection;

namespace modRoseDiagram {

using RoseTable = std::vector<std::vector<double>>;
// (lag distance, variogram value) rows of one azimuth, in lag order.
using LagRows = std::vector<std::pair<double, double>>;

// The samples of one rose, 1-based, as the variogram takes them.
struct RoseInput {
  std::vector<double> eastings{0.0}, northings{0.0}, depths{0.0}, values{0.0};
  long count = 0;
  bool is3D = false;
  bool indicator = false;
  double cutoffValue = 0;
};

// Asks for the resolution N (the number of azimuth increments), starting from `initial`;
// -1 when the analyst cancelled. The dialog may time one azimuth with the input and the
// direction.
using ResolutionChooser =
    std::function<double(double initial, const RoseInput &input, clsVariographyDirection &direction)>;

// The rose of the direction the cutoff's DirectionIndex names (0 or 2 major, 1 minor; below
// 0 nothing; otherwise error 22). Values are taken as logarithms only for the data cutoff of
// measured data (`measuredData`) with LogNormal set; a value that has no logarithm stops the
// rose with error 5. The direction keeps its own horizontal angle whatever happens; its lags
// are those of azimuth 180 after a complete rose. The work files "Major.out" or "Minor.out"
// and "Data.out" of the last azimuth computed go to `workFolder`. ok is true only after a
// complete rose.
void CalculateRoseCovarianceValues(clsVariographyCutoff &cutoff, const clsSampleData &samples,
                                   clsErrorReport &errors, bool is3D, RoseTable &roseValues, bool &ok,
                                   const ResolutionChooser &chooser, const std::filesystem::path &workFolder,
                                   bool measuredData = true);

// The variogram of the direction at its present angle into its lags 1..L+2 (0 beyond the
// computed ones), keeping lags without pairs or with value 0; gives L + 2, or 0 after a
// failure. With a data file name, "Data.out" is written there.
long CalculateSingleRoseDirection(const RoseInput &input, clsVariographyDirection &direction,
                                  clsErrorReport &errors, const std::filesystem::path *dataFile = nullptr);

// Resamples each azimuth's rows onto the 75 lag steps of the table.
void InterpolateRoseValues(const std::vector<LagRows> &azimuths, RoseTable &roseValues, double lagStep,
                           bool &ok, clsErrorReport &errors);
// The azimuth's value at distance h: 0 without lags, -1 beyond its largest lag, otherwise
// the line through the rows around h (from the origin before the first lag).
double InterpolateValueAtLag(double h, const LagRows &rows);
// The value kept in the table: six significant digits below 1, four decimals up to 1000,
// two above; -1 stays; 0 for anything else not above 0.
double RoseTableValue(double a);

// "For the current resolution, the Rose Diagram needs about: ..." for one azimuth's
// seconds (at least 0.05) times the number of increments.
std::string RoseTimeEstimateText(double secondsPerAzimuth, double increments);

// The seconds a rose of `increments` increments takes, from the seconds of a pass over the
// sample pairs for one azimuth and for `azimuths` azimuths: the search for the pairs
// counts once, and each further azimuth its own share.
double RoseSeconds(double oneAzimuth, double severalAzimuths, double azimuths, double increments);
// The seconds per increment of a rose of the input and direction: the direction's own
// azimuth is computed into it and timed, then a pass for a few azimuths across the half
// circle. Errors of these runs go to `errors`.
double TimeRoseIncrement(const RoseInput &input, clsVariographyDirection &direction, double increments,
                         clsErrorReport &errors);

// The azimuth (0..180 degrees, clockwise from north) of a point of the rose canvas; a point
// on the north-south axis is 0. Rounded to two decimals.
double CalculateAzimuth(double x, double y);

} // namespace modRoseDiagram
