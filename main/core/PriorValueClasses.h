#pragma once
// The value classes of a Geobayesian prior as its project table holds them: for classes
// 1..NumberOfValues an alpha and beta pair and the colour the class is painted in
// (entry 0 unused).
#include <vector>

struct PriorValueClasses {
  long NumberOfValues = 0;
  std::vector<double> alpha{0}, beta{0};
  std::vector<long> color{0};
};
