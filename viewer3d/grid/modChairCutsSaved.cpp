// The box-cut settings in a saved view: fifteen keys under the grid's prefix.
#include "viewer3d/grid/modChairCuts.h"
#include "viewer3d/util/CViewSaver.h"

#include <cmath>

namespace oxel::modChairCuts {

namespace {

// The member pointers let one loop body serve all three axes. The upper-case letter goes into the
// limit and flag keys, the lower-case one into the length keys.
struct Axis {
  const char *upper, *lower;
  double BoxCutRecord::*min, BoxCutRecord::*max, BoxCutRecord::*length;
  bool BoxCutRecord::*atMin;
};

const Axis kAxes[3] = {
    {"X", "x", &BoxCutRecord::XMin, &BoxCutRecord::XMax, &BoxCutRecord::xLength, &BoxCutRecord::AtXMin},
    {"Y", "y", &BoxCutRecord::YMin, &BoxCutRecord::YMax, &BoxCutRecord::yLength, &BoxCutRecord::AtYMin},
    {"Z", "z", &BoxCutRecord::ZMin, &BoxCutRecord::ZMax, &BoxCutRecord::zLength, &BoxCutRecord::AtZMin},
};

std::string limitKey(const std::string &prefix, const Axis &a, const char *end) {
  return prefix + "_boxcut_" + a.upper + end;
}
std::string atMinKey(const std::string &prefix, const Axis &a) {
  return prefix + "_boxcut_chaircut_At" + a.upper + "Min";
}
// Prefix "g" and the x axis give "g_boxcut_chaircut_xLength". The case of the letter is part of
// the stored name, so it must stay as it is for saved views to be found again.
std::string lengthKey(const std::string &prefix, const Axis &a) {
  return prefix + "_boxcut_chaircut_" + a.lower + "Length";
}

} // namespace

void saveBoxCutProperties(const std::string &prefix, const BoxCutRecord &r, CViewSaver &saver) {
  for (const Axis &a : kAxes) {
    saver.saveDoubleValue(limitKey(prefix, a, "Min"), r.*a.min);
    saver.saveDoubleValue(limitKey(prefix, a, "Max"), r.*a.max);
  }
  for (const Axis &a : kAxes) {
    // The limits may stand in either order, so the width is taken without sign. Limits 10 and 30
    // with length 5 store the fraction 5 / 20 = 0.25.
    const double width = std::fabs(r.*a.max - r.*a.min);
    saver.saveBooleanValue(atMinKey(prefix, a), r.*a.atMin);
    saver.saveDoubleValue(lengthKey(prefix, a), r.*a.length);
    // Equal limits leave no width to divide by, so the fraction is stored as 1. The loader
    // restores the length itself, not this fraction.
    saver.saveDoubleValue(lengthKey(prefix, a) + "_Fraction_0_1", width == 0 ? 1.0 : r.*a.length / width);
  }
}

BoxCutRecord loadBoxCutProperties(const std::string &prefix, const BoxCutRecord &current,
                                  const CViewSaver &saver) {
  // Read into a copy: a key that does not convert leaves the caller's settings untouched.
  BoxCutRecord r = current;
  // The key helpers are the ones used for saving, so both directions agree on the names.
  for (const Axis &a : kAxes)
    r.*a.atMin = saver.getBooleanValue(atMinKey(prefix, a), current.*a.atMin);
  for (const Axis &a : kAxes) {
    r.*a.min = saver.getDoubleValue(limitKey(prefix, a, "Min"), current.*a.min);
    r.*a.max = saver.getDoubleValue(limitKey(prefix, a, "Max"), current.*a.max);
  }
  for (const Axis &a : kAxes)
    r.*a.length = saver.getDoubleValue(lengthKey(prefix, a), current.*a.length);
  return r;
}

} // namespace oxel::modChairCuts
