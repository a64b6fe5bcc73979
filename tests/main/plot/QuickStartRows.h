#pragma once
// The shipped QuickStart sample file as rows for the project test set-up.
#include "tests/support/TestPaths.h"
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The shipped sample rows (Easting, Northing, Depth, CAS, Name, ...) in the column order of
// the project test set-up (Name, CAS, Easting, Northing, Depth, ...), and how many are lead.
inline std::string QuickStartRows(long &leadRows) {
  std::ifstream file(kova::test::SourceDir() + "/data/QuickStartSamples.csv");
  std::string line, rows;
  std::getline(file, line);
  leadRows = 0;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.empty())
      continue;
    std::vector<std::string> f;
    std::stringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');)
      f.push_back(field);
    rows += f[4] + "," + f[3] + "," + f[0] + "," + f[1] + "," + f[2] + "," + f[5] + "," + f[6] + "," + f[7] +
            "," + f[8] + "\n";
    leadRows += f[4] == "Lead";
  }
  return rows;
}
