#pragma once
// Scratch files and Python's csv module as the outside reader of the export tests.
#include <QProcess>
#include <QStringList>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TestHome.h"

namespace results::test {

inline std::string FileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The rows Python's csv module reads from `path` (blanks after the separators skipped, as a
// header written ", " needs), each row's fields joined by "|", one row per entry.
inline QStringList RowsReadByPython(const std::string &path) {
  QProcess python;
  python.start("python3", {"-c",
                           "import csv,sys\n"
                           "with open(sys.argv[1], newline='', encoding='cp1252') as f:\n"
                           "    for row in csv.reader(f, skipinitialspace=True): print('|'.join(row))\n",
                           QString::fromStdString(path)});
  python.waitForFinished(60000);
  return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace results::test
