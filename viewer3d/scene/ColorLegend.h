#pragma once
// The colour legend the 3D viewer colours its blocks and samples with. The host hands the
// viewer an object implementing this interface and the viewer calls it back for colours
// and palette entries, so the 2D map, its legend box and the 3D views share one legend.
// Properties are reached through get_/let_ pairs. No member may let an exception escape:
// a value the legend cannot colour gives colour 0, an entry it does not hold gives 0.
#include <string>

namespace oxel {

enum LegendStyle : long { LS_CONTINUOUS = 1, LS_CATEGORICAL = 2 };

class ColorLegend {
public:
  virtual ~ColorLegend() = default;

  virtual long get_LegendResolution() const = 0;
  virtual void let_LegendResolution(long value) = 0;
  virtual void let_Style(long value) = 0;
  virtual long get_Style() const = 0;
  // The colour value (red + 256 green + 65536 blue) of a value placed between the minimum
  // and the maximum of the legend; 0 when the legend gives it no colour.
  virtual long InterpretColorLegendAsColor(double adTheValueYouArePlotting, double adTheMinimumLegendValue,
                                           double adTheMaximumLegendValue) = 0;
  virtual void BuildTheColorPalette() = 0;
  virtual void let_key(const std::string &value) = 0;
  virtual std::string get_key() const = 0;
  virtual void let_NumberFormat(const std::string &value) = 0;
  virtual std::string get_NumberFormat() const = 0;
  virtual void let_FontSize(long value) = 0;
  virtual long get_FontSize() const = 0;
  virtual void let_FontName(const std::string &value) = 0;
  virtual std::string get_FontName() const = 0;
  virtual void let_EvenSpacing(bool value) = 0;
  virtual bool get_EvenSpacing() const = 0;
  virtual void let_CategoryThreshold(long index, double value) = 0;
  virtual double get_CategoryThreshold(long index) const = 0;
  virtual void let_CategoryColor(long index, double value) = 0;
  virtual double get_CategoryColor(long index) const = 0;
  virtual void let_NumberOfCategories(long value) = 0;
  virtual long get_NumberOfCategories() const = 0;
  virtual double get_ColorPalette(long index) = 0;
  virtual void setToDefault() = 0;
  virtual void let_VirtualCategoryBottom(double value) = 0;
  virtual double get_VirtualCategoryBottom() const = 0;
  virtual void let_VirtualCategoryTop(double value) = 0;
  virtual double get_VirtualCategoryTop() const = 0;
};

} // namespace oxel
