#pragma once
// The contaminants of the open project as the load reads them from its tables: their names,
// CAS numbers, which of them the analyst includes and the medium of each, with the
// contaminants of every medium.
#include <string>
#include <vector>

struct ProjectContaminantList {
  // The number n of measured contaminants.
  long count = 0;
  // 1..n+11: the measured contaminants, then the pooled entries of the eleven media.
  std::vector<std::string> names;
  // 1..n.
  std::vector<std::string> casNumbers;
  // 1..n+11.
  std::vector<bool> included;
  // 1..n: the medium of each contaminant.
  std::vector<long> mediumOf;
  // Per medium 1..11 the contaminant numbers of that medium (1-based inner lists).
  std::vector<std::vector<long>> ofMedium;
};
