#pragma once
// A comma-delimited file read as strictly as a statistics program reads a data frame, by
// Python's own csv reader: every row holds as many values as the header line names columns,
// and no row is empty (a row of empty values becomes a row of missing values there).
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

namespace kova::test {

// What such a reader finds wrong with the file, one line per fault; empty when nothing.
inline std::string StrictCsvFaults(const std::string &path) {
  const char *script =
      "import sys, csv\n"
      "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8'), strict=True))\n"
      "if not rows: print('no header line')\n"
      "for i, r in enumerate(rows[1:], 2):\n"
      "    if len(r) != len(rows[0]): print('row', i, 'holds', len(r), 'values, the header', "
      "len(rows[0]))\n"
      "    elif all(v == '' for v in r): print('row', i, 'is empty')\n";
  QProcess python;
  python.start("/usr/bin/python3", {"-c", script, QString::fromStdString(path)});
  if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
    return "the reader failed: " + python.readAllStandardError().toStdString();
  return python.readAllStandardOutput().toStdString();
}

} // namespace kova::test
