#pragma once
// A named colour legend of the pictures: continuous (style 1, colours are wavelengths along
// a palette), categorical (style 2, class bounds and RGB colours) or grayscale (style 3,
// grey levels along a palette), with its font, number format, optional fixed value range and
// the colours shown above and below that range. Colours are red + 256 green + 65536 blue.
#include <memory>
#include <string>
#include <vector>

#include "main/core/KeyedCollection.h"

class clsLegend {
public:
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
  void BuildTheColorPalette();
  // Palette entry i (1..resolution); 0 outside. Builds the palette when it is shorter than i.
  double ColorPalette(long i);
  long PaletteSize() const { return static_cast<long>(mvarPalette.size()); }
  // The built-in "Default Grayscale": two grey levels 240 and 50 at 0 and 1, not editable.
  void MakeADefaultGrayscale();

private:
  std::string mvarKey;
  long mvarNumberOfCategories = 0;
  std::vector<double> mvarThreshold; // entries 1..n at 0..n-1
  std::vector<double> mvarColor;
  std::vector<double> mvarPalette;
};

// The RGB colour of light of a wavelength in nanometres (0 outside 380..780).
long RGBColorGivenWavelength(double wavelength);

// The legends of the project, keyed by legend name (compared without regard to case) and
// reachable by position from 1 in the order of adding.
class colLegends {
public:
  // Adds under the key, or unkeyed when the key is empty; a key already held raises 457.
  void Add(std::shared_ptr<clsLegend> legend, const std::string &key) {
    if (key.empty())
      mCol.AddUnkeyed(std::move(legend));
    else
      mCol.Add(key, std::move(legend));
  }
  // An absent key or position raises 5.
  const std::shared_ptr<clsLegend> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clsLegend> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsLegend>> mCol;
};
