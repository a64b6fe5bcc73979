#pragma once
// Reads the outputs of a result window back the way another program would: the comma-
// separated file into cells, a workbook's first sheet into rows, the printed PDF into its
// words (poppler's pdftotext; empty when it is not installed).
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/main/core/XlsxTestSupport.h"

namespace kova::test {

using TextRows = std::vector<std::vector<std::string>>;

inline std::string ReadWholeFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// RFC 4180 lines back into cells (the writer's quoting undone).
inline TextRows ReadCsvCells(const std::string &path) {
  TextRows rows;
  const std::string text = ReadWholeFile(path);
  std::vector<std::string> row;
  std::string cell;
  bool quoted = false;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (quoted) {
      if (c == '"' && k + 1 < text.size() && text[k + 1] == '"')
        cell += text[++k];
      else if (c == '"')
        quoted = false;
      else
        cell += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(cell);
      cell.clear();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
        ++k;
      row.push_back(cell);
      rows.push_back(row);
      row.clear();
      cell.clear();
    } else {
      cell += c;
    }
  }
  return rows;
}

// The first sheet's cells as at least rows x columns texts (columns A to Z); a cell beyond
// them widens the table, so that it shows in a comparison. A number is given in its
// shortest text of 15 digits, as a window shows it (the file keeps 17).
inline TextRows ReadSheetCells(const std::string &path, size_t rows, size_t columns) {
  TextRows sheet(rows, std::vector<std::string>(columns));
  for (const auto &[reference, cell] : ReadFirstSheet(path)) {
    const size_t row = static_cast<size_t>(std::stoi(reference.substr(1))) - 1;
    const size_t column = static_cast<size_t>(reference[0] - 'A');
    if (row >= sheet.size())
      sheet.resize(row + 1, std::vector<std::string>(sheet.empty() ? columns : sheet[0].size()));
    if (column >= sheet[0].size())
      for (auto &line : sheet)
        line.resize(column + 1);
    sheet[row][column] =
        cell.isNumber ? QString::number(std::stod(cell.value), 'g', 15).toStdString() : cell.value;
  }
  return sheet;
}

inline bool PdfReaderInstalled() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The words of every page of the PDF, line by line as the page lays them out.
inline QStringList PdfWords(const std::string &path) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")});
  reader.waitForFinished(20000);
  return QString::fromUtf8(reader.readAllStandardOutput())
      .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// The words of the grid's texts, row by row.
inline QStringList GridWords(const TextRows &grid) {
  QStringList words;
  for (const auto &row : grid)
    for (const std::string &text : row)
      words << QString::fromStdString(text).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  return words;
}

} // namespace kova::test
