/*
 * Holds a whole-number test, the copying of sample points into compact arrays, and the warning
 * about data lying outside the layering. The copy and the test depend only on their arguments. The
 * warning reads the current session's settings and shares a scope counter and a set of told
 * messages with LayeringWarnedOnce, whose lifetime decides how long a message stays suppressed.
 */
#include "main/model/modGeneralModeling.h"

#include <cmath>
#include <set>
#include <string>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/AnalystMessages.h"
#include "platform/vbrt/Format.h"

namespace modGeneralModeling {

bool ValueIsWholeNumber(double value) {
  // Truncating an infinity gives the same infinity, so without the finite test it would pass as
  // whole; -3.0 passes, 2.5 truncates to 2 and fails.
  return std::isfinite(value) && std::trunc(value) == value;
}

void ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
    const std::vector<double> &values, const std::vector<double> &eastings,
    const std::vector<double> &northings, const std::vector<double> &depths,
    const std::vector<bool> &included, std::vector<double> &valuesOut, std::vector<double> &eastingsOut,
    std::vector<double> &northingsOut, std::vector<double> &depthsOut, bool useOnlySelected, long &count) {
  // Slot 0 is a placeholder that keeps the results 1-based. Earlier contents are dropped before
  // the inputs are read, so no output may be the same vector as an input.
  valuesOut.assign(1, 0.0);
  eastingsOut.assign(1, 0.0);
  northingsOut.assign(1, 0.0);
  depthsOut.assign(1, 0.0);
  // A companion array shorter than values yields 0.0 for its missing entries instead of being read
  // past its end.
  auto at = [](const std::vector<double> &v, size_t i) { return i < v.size() ? v[i] : 0.0; };
  for (size_t i = 1; i < values.size(); ++i) {
    // A point beyond the end of the flags counts as not included.
    if (useOnlySelected && !(i < included.size() && included[i]))
      continue;
    valuesOut.push_back(values[i]);
    eastingsOut.push_back(at(eastings, i));
    northingsOut.push_back(at(northings, i));
    depthsOut.push_back(at(depths, i));
  }
  // Slot 0 is not counted: values {0, 5, 7, 9} with points 1 and 3 flagged give {0, 5, 9} and a
  // count of 2.
  count = static_cast<long>(valuesOut.size()) - 1;
}

namespace {
// The warnings told while a LayeringWarnedOnce lives, and how many live.
int gWarnedOnceScopes = 0;
// Keyed by the full text, so a warning with another depth in it is a new one.
std::set<std::string> gWarnedOnce;
} // namespace

LayeringWarnedOnce::LayeringWarnedOnce() {
  ++gWarnedOnceScopes;
}

LayeringWarnedOnce::~LayeringWarnedOnce() {
  // Scopes may nest; only the end of the last one forgets the messages, so an inner scope cannot
  // make an outer one repeat itself.
  if (--gWarnedOnceScopes == 0)
    gWarnedOnce.clear();
}

void WarnAboutDataOutsideLayering(const clsDataSpatialExtent &dataExtent, const colLayer &layers) {
  // Data of a flat project have no depth: their vertical extent is only nominal, so no
  // datum can lie above or below the layering.
  if (layers.Count() < 1 || !kova::CurrentSession().Settings().threeDFramework)
    return;
  // Depth grows downward, so the maximum is the deepest datum.
  const double deepest = dataExtent.VerticalMaximum();
  const double highest = dataExtent.VerticalMinimum();
  const double bottom = layers.VerticalMaximum();
  // A datum lies outside the layering when no layer holds it by the rule each layer's map
  // takes its samples by: a datum at the bottom of the deepest layer lies in none of them.
  const bool below = deepest >= bottom && !layers.LayerWherePointIsFound(deepest);
  const bool above = highest < layers.VerticalMinimum() && !layers.LayerWherePointIsFound(highest);
  const std::string belowStart =
      "Some of your data in this file are below your current layering scheme at z = ";
  const std::string belowEnd =
      ". You won't be able to see these data points in your plots, however, they are affecting the analysis. "
      "You need to adjust the vertical limits of your layering design or eliminate the data if they are not "
      "required.";
  std::string message;
  if (below && above)
    message = belowStart + vbrt::CStr(deepest) +
              " and data above your layering scheme at z = " + vbrt::CStr(highest) + belowEnd;
  else if (below)
    message = belowStart + vbrt::CStr(deepest) + belowEnd;
  else if (above)
    message = "Some of the data is above your current layering scheme at z = " + vbrt::CStr(highest) +
              ". You won't be able to see these data points in your plots with this design but depending on "
              "what you are doing they could still be affecting the analysis. In particular, variogram "
              "analysis and interpolations may still use them depending on your choice for Use only selected "
              "data for interpolation. Please verify the location of data outside the layer design and make "
              "sure this is what you intended.";
  // With the bottom at 10, a deepest datum at 10 gets this explanation, while one at 12 is plainly
  // below and does not.
  if (below && deepest == bottom)
    message += " Data exactly at the bottom of the deepest layer (z = " + vbrt::CStr(bottom) +
               ") lie in no layer: a layer holds the depths from its top down to, but not including, its "
               "bottom.";
  // The insertion runs only inside a scope and reports false for a text already told; outside any
  // scope nothing is remembered and each call warns.
  if (message.empty() || (gWarnedOnceScopes > 0 && !gWarnedOnce.insert(message).second))
    return;
  model::TellAnalyst(message);
}

} // namespace modGeneralModeling
