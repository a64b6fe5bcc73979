#pragma once
// The viewer's own colour legend: continuous (bounds are fractions of the value range, the
// colour of each bound a light wavelength, a palette of LegendResolution colours built from
// them) or categorical (bounds in the data's units, one packed colour per category). A new
// legend is "Default Continuous": violet at the lowest value through blue, green and yellow
// to red at the highest. Nothing here raises: a value the legend cannot colour gives 0, an
// index outside the bound and colour arrays reads 0 and is refused on writing.
#include <string>
#include <vector>

#include "viewer3d/scene/ColorLegend.h"

namespace oxel {

class ColorLegendOxel3D : public ColorLegend {
public:
  ColorLegendOxel3D();

  long get_LegendResolution() const override { return mResolution; }
  // Stored unchanged; the palette stays as it is until it is built again.
  void let_LegendResolution(long value) override { mResolution = value; }
  void let_Style(long value) override { mStyle = value; }
  long get_Style() const override { return mStyle; }
  long InterpretColorLegendAsColor(double adTheValueYouArePlotting, double adTheMinimumLegendValue,
                                   double adTheMaximumLegendValue) override;
  void BuildTheColorPalette() override;
  void let_key(const std::string &value) override { mKey = value; }
  std::string get_key() const override { return mKey; }
  void let_NumberFormat(const std::string &value) override { mNumberFormat = value; }
  std::string get_NumberFormat() const override { return mNumberFormat; }
  void let_FontSize(long value) override { mFontSize = value; }
  long get_FontSize() const override { return mFontSize; }
  void let_FontName(const std::string &value) override { mFontName = value; }
  std::string get_FontName() const override { return mFontName; }
  void let_EvenSpacing(bool value) override { mEvenSpacing = value; }
  bool get_EvenSpacing() const override { return mEvenSpacing; }
  void let_CategoryThreshold(long index, double value) override;
  double get_CategoryThreshold(long index) const override;
  void let_CategoryColor(long index, double value) override;
  double get_CategoryColor(long index) const override;
  // Resizes bounds and colours to indices 0..n, keeping the entries that remain (new ones 0).
  void let_NumberOfCategories(long value) override;
  long get_NumberOfCategories() const override { return mCount; }
  // Entry i of the palette (1..LegendResolution); rebuilds a palette shorter than i first.
  double get_ColorPalette(long index) override;
  void setToDefault() override;
  void let_VirtualCategoryBottom(double value) override { mVirtualBottom = value; }
  double get_VirtualCategoryBottom() const override { return mVirtualBottom; }
  void let_VirtualCategoryTop(double value) override { mVirtualTop = value; }
  double get_VirtualCategoryTop() const override { return mVirtualTop; }

  // The highest palette index; -1 while the palette was never built.
  long paletteUpperBound() const { return mPaletteBuilt ? static_cast<long>(mPalette.size()) - 1 : -1; }

private:
  bool inBounds(long index) const { return index >= 0 && index < static_cast<long>(mBounds.size()); }
  long continuousColour(double v, double minimum, double maximum);
  long categoricalColour(double v) const;

  long mStyle = LS_CONTINUOUS;
  long mCount = 0;
  std::vector<double> mColours{0.0};
  std::vector<double> mBounds{0.0};
  bool mEvenSpacing = false;
  std::string mFontName;
  long mFontSize = 0;
  std::string mNumberFormat;
  std::string mKey;
  long mResolution = 0;
  std::vector<double> mPalette;
  bool mPaletteBuilt = false;
  double mVirtualTop = 0;
  double mVirtualBottom = 0;
};

// The virtual bounds drawn at the ends of a categorical legend: 5 % of the span of the
// inner bounds (2 to N - 1) beyond them; half a unit either side when that span is empty.
void SetVirtualCategoryBounds(ColorLegend &legend);

} // namespace oxel
