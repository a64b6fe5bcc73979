#pragma once
// The reference tables of tests/reference/spatialstats (written by its R script): a header
// line of column names, then comma-separated numbers, "NA" for a cell without a value
// (read as -1e20, the library's mark for it).
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TestPaths.h"

namespace kova::test {

struct SpatialReference {
  std::map<std::string, size_t> column;
  std::vector<std::vector<double>> rows;
  double At(size_t row, const std::string &name) const { return rows.at(row).at(column.at(name)); }
  // The column as a 1-based array (element 0 unused).
  std::vector<double> OneBased(const std::string &name) const {
    std::vector<double> values{0.0};
    for (size_t r = 0; r < rows.size(); ++r)
      values.push_back(At(r, name));
    return values;
  }
};

inline SpatialReference ReadSpatialReference(const std::string &file) {
  const std::string path = SourceDir() + "/tests/reference/spatialstats/" + file;
  std::ifstream in(path);
  if (!in)
    throw std::runtime_error("cannot open " + path);
  SpatialReference table;
  std::string line;
  std::getline(in, line);
  std::stringstream header(line);
  for (std::string name; std::getline(header, name, ',');)
    table.column[name] = table.column.size();
  while (std::getline(in, line)) {
    if (line.empty())
      continue;
    std::stringstream cells(line);
    std::vector<double> row;
    for (std::string cell; std::getline(cells, cell, ',');)
      row.push_back(cell == "NA" ? -1e20 : std::stod(cell));
    table.rows.push_back(row);
  }
  return table;
}

} // namespace kova::test
