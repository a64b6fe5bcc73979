#pragma once
// A named colour legend of the pictures: continuous (style 1, colours are wavelengths along
// a palette), categorical (style 2, class bounds and RGB colours) or grayscale (style 3,
// grey levels along a palette), with its font, number format, optional fixed value range and
// the colours shown above and below that range. Colours are red + 256 green + 65536 blue.
// The same object colours the 2D map, its legend box and the 3D views, which reach it
// through the viewer's ColorLegend interface.
#include <span>
#include <string>
#include <vector>

#include "platform/vbrt/Variant.h"
#include "viewer3d/scene/ColorLegend.h"

class clsLegend : public oxel::ColorLegend {
public:
  // The colour a batch gives a value that the legend leaves without colour.
  static constexpr long kNoColor = -1;

  const std::string &Key() const { return mvarKey; }
  void setKey(const std::string &value) { mvarKey = value; }

  long Style = 0;
  std::string FontName;
  long FontSize = 0;
  std::string NumberFormat;
  bool EvenSpacing = false;
  double VirtualCategoryTop = 0;
  double VirtualCategoryBottom = 0;
  bool FixedContinuousLegend = false;
  double FixedContinuousLegendMaximum = 0;
  double FixedContinuousLegendMinimum = 0;
  double NumbersTooHighColor = 255;
  double NumbersTooLowColor = 6881385;
  bool Editable = true;
  // Number of palette entries; 0 or less stands for 300.
  long LegendResolution = 0;

  long NumberOfCategories() const { return mvarNumberOfCategories; }
  // Stores n, then sizes both category lists to entries 1..n keeping what remains (new
  // entries 0); n below 1 raises 9 after storing n and leaves the lists as they were.
  void setNumberOfCategories(long n);
  // Entry k, 1..NumberOfCategories; any other k raises 9 and changes nothing.
  double CategoryThreshold(long k) const;
  void setCategoryThreshold(long k, double value);
  double CategoryColor(long k) const;
  void setCategoryColor(long k, double value);

  // Rebuilds the palette of a continuous or grayscale legend from its thresholds and colours;
  // other styles keep their palette.
  void BuildTheColorPalette() override;
  // Palette entry i (1..resolution); 0 outside. Builds the palette when it is shorter than
  // i; a legend without palette (categorical) raises 9 for an entry inside the resolution.
  double ColorPalette(long i);
  long PaletteSize() const { return static_cast<long>(mvarPalette.size()); }

  // The colour of one value: Empty when the legend gives it none, a colour carried as a
  // Double (continuous palette entry, categorical class colour) or as a Long (grayscale).
  // A style of 0 or less becomes continuous for good; the palette is built on first need.
  vbrt::Variant InterpretColorLegend(double value, double legendMinimum, double legendMaximum);
  // The same for many values at once (the blocks of a grid): colours[i] is the colour of
  // values[i] as a whole number, kNoColor where the single-value form gives Empty.
  void InterpretColorLegend(std::span<const double> values, double legendMinimum, double legendMaximum,
                            std::span<long> colors);

  // The built-in legends "Default Color", "Default Categorical" and "Default Grayscale".
  void MakeADefaultContinuous();
  void MakeADefaultCategorical();
  void MakeADefaultGrayscale();

  // The viewer's view of the legend; errors become colour 0 or no change.
  long get_LegendResolution() const override { return LegendResolution; }
  void let_LegendResolution(long value) override { LegendResolution = value; }
  void let_Style(long value) override { Style = value; }
  long get_Style() const override { return Style; }
  long InterpretColorLegendAsColor(double adTheValueYouArePlotting, double adTheMinimumLegendValue,
                                   double adTheMaximumLegendValue) override;
  void let_key(const std::string &value) override { mvarKey = value; }
  std::string get_key() const override { return mvarKey; }
  void let_NumberFormat(const std::string &value) override { NumberFormat = value; }
  std::string get_NumberFormat() const override { return NumberFormat; }
  void let_FontSize(long value) override { FontSize = value; }
  long get_FontSize() const override { return FontSize; }
  void let_FontName(const std::string &value) override { FontName = value; }
  std::string get_FontName() const override { return FontName; }
  void let_EvenSpacing(bool value) override { EvenSpacing = value; }
  bool get_EvenSpacing() const override { return EvenSpacing; }
  void let_CategoryThreshold(long index, double value) override;
  double get_CategoryThreshold(long index) const override;
  void let_CategoryColor(long index, double value) override;
  double get_CategoryColor(long index) const override;
  void let_NumberOfCategories(long value) override;
  long get_NumberOfCategories() const override { return mvarNumberOfCategories; }
  double get_ColorPalette(long index) override;
  void setToDefault() override {}
  void let_VirtualCategoryBottom(double value) override { VirtualCategoryBottom = value; }
  double get_VirtualCategoryBottom() const override { return VirtualCategoryBottom; }
  void let_VirtualCategoryTop(double value) override { VirtualCategoryTop = value; }
  double get_VirtualCategoryTop() const override { return VirtualCategoryTop; }

private:
  // The palette index of a value placed between lo and hi, rounded and limited to the
  // palette as built; 1 when the range has no width.
  long PaletteIndex(double value, double lo, double hi) const;
  enum class PaletteHit { None, Entry, TooHigh, TooLow };
  // The palette entry (or out-of-range colour) of a continuous or grayscale value, with
  // what it is; None where the value gets no colour.
  double PaletteEntryOf(double value, double legendMinimum, double legendMaximum, PaletteHit &hit) const;
  // The colour of a continuous or grayscale value (the legend's palette is built).
  vbrt::Variant PaletteColor(double value, double legendMinimum, double legendMaximum) const;
  vbrt::Variant CategoryColorOf(double value) const;
  void PrepareToInterpret();
  // The colour of a value as a whole number, kNoColor for none.
  long BatchPaletteColor(double value, double legendMinimum, double legendMaximum) const;
  long BatchCategoryColor(double value, bool ascending) const;
  bool InnerThresholdsAscend() const;

  std::string mvarKey;
  long mvarNumberOfCategories = 0;
  std::vector<double> mvarThreshold; // entries 1..n at 0..n-1
  std::vector<double> mvarColor;
  std::vector<double> mvarPalette;
  bool mvarPaletteBuilt = false;
};

// The values drawn at the top and bottom of a categorical legend box: 5 % of the span of
// the inner bounds beyond the highest and the lowest inner bound.
void CalculateVirtualLegendBoundaries(clsLegend &legend);
