#pragma once
// A table of numbers written by one of the reference scripts under tests/reference/stats
// (a header line of column names, then comma-separated numbers).
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TestPaths.h"

namespace kova::test {

struct ReferenceTable {
  std::map<std::string, size_t> column;
  std::vector<std::vector<double>> rows;
  double At(size_t row, const std::string &name) const { return rows.at(row).at(column.at(name)); }
};

inline ReferenceTable ReadStatsReference(const std::string &file) {
  const std::string path = SourceDir() + "/tests/reference/stats/" + file;
  std::ifstream in(path);
  if (!in)
    throw std::runtime_error("cannot open " + path);
  ReferenceTable table;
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
      row.push_back(std::stod(cell));
    table.rows.push_back(row);
  }
  return table;
}

} // namespace kova::test
