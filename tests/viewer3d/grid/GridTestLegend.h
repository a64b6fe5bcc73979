/*
 * Turns a value into one of two plain colours, so that a drawing test can tell from a single pixel
 * which half of the range a value fell in. Drawing code reaches it through the ColorLegend
 * interface, and the colour depends on nothing but the value and the range passed with it.
 */
#pragma once
// A legend for the grid's drawing tests: blue for values below the middle of the legend's
// range, red from the middle up; it counts how often it was asked.
#include "viewer3d/scene/ColorLegend.h"

namespace oxel::testing {

class TwoBandLegend : public ColorLegend {
public:
  // Colours hold red in the low byte and blue in the third, so 0xFF0000 is blue.
  static constexpr long kBlue = 0xFF0000;
  static constexpr long kRed = 0x0000FF;
  long calls = 0;
  long InterpretColorLegendAsColor(double value, double minimum, double maximum) override {
    ++calls;
    // For a range of 0 to 10, 4.9 is blue and 5 itself is red.
    return value < (minimum + maximum) / 2 ? kBlue : kRed;
  }
  // From here on setters drop their argument and getters return constants, so no setting can alter
  // the colours.
  long get_LegendResolution() const override { return 0; }
  void let_LegendResolution(long) override {}
  void let_Style(long) override {}
  long get_Style() const override { return LS_CONTINUOUS; }
  void BuildTheColorPalette() override {}
  void let_key(const std::string &) override {}
  std::string get_key() const override { return {}; }
  void let_NumberFormat(const std::string &) override {}
  std::string get_NumberFormat() const override { return {}; }
  void let_FontSize(long) override {}
  long get_FontSize() const override { return 0; }
  void let_FontName(const std::string &) override {}
  std::string get_FontName() const override { return {}; }
  void let_EvenSpacing(bool) override {}
  bool get_EvenSpacing() const override { return false; }
  void let_CategoryThreshold(long, double) override {}
  double get_CategoryThreshold(long) const override { return 0; }
  void let_CategoryColor(long, double) override {}
  double get_CategoryColor(long) const override { return 0; }
  void let_NumberOfCategories(long) override {}
  long get_NumberOfCategories() const override { return 0; }
  double get_ColorPalette(long) override { return 0; }
  void setToDefault() override {}
  void let_VirtualCategoryBottom(double) override {}
  double get_VirtualCategoryBottom() const override { return 0; }
  void let_VirtualCategoryTop(double) override {}
  double get_VirtualCategoryTop() const override { return 0; }
};

} // namespace oxel::testing
