#pragma once
// The value classes of one Geobayesian prior: for each class an alpha and beta of its Beta
// distribution and the colour it is painted in (red + 256 * green + 65536 * blue). Class 0
// stands for a block without a prior value; classes 1 to NumberOfValues are the classes
// the analyst paints with.
#include <vector>

class clsAlphaBetaData {
public:
  clsAlphaBetaData() { SetToDefaultValues(); }
  // Classes 0 to 7: no value, then probabilities of about 0, .1, 1/3, .5, 2/3, .9 and 1.
  void SetToDefaultValues();
  // The highest class number of the alpha list (0 while it holds nothing).
  long NumberOfValues() const { return mAlpha.empty() ? 0 : static_cast<long>(mAlpha.size()) - 1; }

  // A class above the highest reads 0; setting one enlarges the lists.
  double alpha(long index) const;
  void setAlpha(long index, double value);
  double beta(long index) const;
  void setBeta(long index, double value);
  long color(long index) const;
  void setColor(long index, long value);

  // Mean and variance of the class's Beta distribution; -1e20 when alpha or beta is not
  // above 0 (class 0 among them); 0 above the highest class.
  double Probability(long index) const;
  double Variance(long index) const;

private:
  std::vector<double> mAlpha;
  std::vector<double> mBeta;
  std::vector<long> mColor;
};
