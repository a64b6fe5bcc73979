/*
 * Loads a reference CSV into a table of texts that tests address by row number and column name.
 * ReadReference splits each line with SplitCsvLine and takes the first as the column names;
 * CsvTable looks a name up at each access and converts to a number on request.
 */
#pragma once
#include "tests/support/TestPaths.h"
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Reads the small CSV files of tests/reference/variography (written by R's write.csv:
// a header line, quoted texts, numbers with 15 or more digits).
namespace variography::test {

struct CsvTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;

  int Column(const std::string &name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (columns[i] == name)
        return static_cast<int>(i);
    return -1;
  }
  // An unknown name gives column -1, which becomes a huge index, so at() throws std::out_of_range.
  // A text that does not start with a number makes std::stod throw.
  double Number(std::size_t row, const std::string &name) const {
    return std::stod(rows[row].at(Column(name)));
  }
  const std::string &Text(std::size_t row, const std::string &name) const {
    return rows[row].at(Column(name));
  }
};

// Quotes are dropped and a comma between them belongs to the item: "a,b",3 gives a,b and 3. The
// last item has no comma after it and is added at the end, so an empty line would give one empty
// item.
inline std::vector<std::string> SplitCsvLine(const std::string &line) {
  std::vector<std::string> out;
  std::string item;
  bool quoted = false;
  for (char c : line) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted) {
      out.push_back(item);
      item.clear();
    } else if (c != '\r')
      item += c;
  }
  out.push_back(item);
  return out;
}

// A file that cannot be opened gives an empty table and no error, so callers check the number of
// rows first.
inline CsvTable ReadReference(const std::string &name) {
  CsvTable t;
  std::ifstream in(kova::test::SourceDir() + "/tests/reference/variography/" + name);
  std::string line;
  if (std::getline(in, line))
    t.columns = SplitCsvLine(line);
  while (std::getline(in, line))
    if (!line.empty())
      t.rows.push_back(SplitCsvLine(line));
  return t;
}

} // namespace variography::test
