#pragma once
// A colour scale of probability classes: eight bounds from a missing-value marker through
// 0 to 1, each with a colour kept as the decimal text of red + 256*green + 65536*blue.
#include <string>
#include <vector>

class clsSuitabilityIndex {
public:
  clsSuitabilityIndex() { SetToDefaultValues(); }

  // The colour of a class: 0 (black) above the list, 0 when the text does not convert.
  long color(long index) const;
  // Grows the colour list up to the index (new entries empty text); a negative index
  // raises run-time error 9.
  void setColor(long index, long value);
  // 0 for an index outside the list.
  double Probability(long index) const;
  // The upper index of the probability list.
  long NumberOfValues() const { return static_cast<long>(mvarProbabilities.size()) - 1; }
  void SetToDefaultValues();

private:
  std::vector<std::string> mvarColors;
  std::vector<double> mvarProbabilities;
  long mvarNumberOfClasses = 7;
};
