#pragma once
// The contaminants of the open project as the load reads them from its tables: their names,
// CAS numbers, which of them the analyst includes and the medium of each, with the
// contaminants of every medium; and the columns of its data table.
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

  // The lists below run 0..n+11 (1..n the contaminants, n+1..n+11 the pooled entries of
  // media 1..11) unless said otherwise.
  // The analyst's own inclusion flag.
  std::vector<bool> mayBeIncluded;
  std::vector<bool> registered;
  std::vector<long> analysisIndex;
  std::vector<bool> logTransformed;
  // 0..n.
  std::vector<long> backgroundMatches;
  std::vector<long> softDataSupport;
  // 0..11: the number of included contaminants of each medium.
  std::vector<long> includedPerMedium;
  // 1..11: the number of contaminants of each medium.
  std::vector<long> countPerMedium;
};

// The columns of the open project's data table as the import named and assigned them.
struct ProjectDataColumns {
  long count = 0;
  // 1..count.
  std::vector<std::string> names;
  // 0..8: the column of each primary role (easting, northing, depth, value, ...).
  std::vector<long> primary;
};
