/*
 * Reads a named range out of an .xlsx archive into field names and records. The workbook part
 * gives the range's formula and the list of sheets, the relations turn the sheet's id into a
 * member name, and the sheet part gives the cells. The shared strings are loaded before the sheet
 * because its cells are resolved against them as they are read. Cells are gathered sparsely by row
 * and column, and only BuildTable, as the last step, fills the caller's table. The helpers signal
 * failure by an empty optional or false, and ReadNamedRange turns that into an outcome and a text.
 */
#include "platform/spreadsheet/XlsxRangeReader.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include <minizip/unzip.h>

#include "platform/vbrt/Format.h"

namespace spreadsheet {

namespace {

// ---------------------------------------------------------------- the archive

struct ArchiveCloser {
  void operator()(void *archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

// One member of the archive, or nothing when it is missing, too large or unreadable.
std::optional<QByteArray> ReadMember(unzFile archive, const char *name) {
  // The 1 asks for a case-sensitive match of the member's name.
  if (unzLocateFile(archive, name, 1) != UNZ_OK)
    return std::nullopt;
  unz_file_info64 info{};
  // The declared size is tested before memory is reserved for it. The loop below tests the real
  // size again, since the data may run longer than declared.
  if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
      info.uncompressed_size > kMostWorkbookPartBytes)
    return std::nullopt;
  if (unzOpenCurrentFile(archive) != UNZ_OK)
    return std::nullopt;
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(info.uncompressed_size));
  char buffer[65536];
  for (;;) {
    const int got = unzReadCurrentFile(archive, buffer, sizeof buffer);
    // std::max keeps a negative error code from becoming a huge unsigned count. The test comes
    // before the append, so `bytes` never grows past the limit.
    if (got < 0 ||
        static_cast<unsigned long long>(bytes.size()) + unsigned(std::max(got, 0)) > kMostWorkbookPartBytes) {
      unzCloseCurrentFile(archive);
      return std::nullopt;
    }
    if (got == 0)
      break;
    bytes.append(buffer, got);
  }
  // A member whose data does not match its checksum is as good as missing.
  if (unzCloseCurrentFile(archive) != UNZ_OK)
    return std::nullopt;
  return bytes;
}

// ---------------------------------------------------------------- XML

// Walks the elements of a part; a document type declaration ends the walk as an error.
class PartReader {
public:
  explicit PartReader(const QByteArray &bytes) : mXml(bytes) {}
  // The next start element, or false at the end (or on an error, see Failed).
  bool NextElement() {
    while (!mXml.atEnd()) {
      const auto token = mXml.readNext();
      // Entities beyond XML's predefined ones are declared in a document type declaration, so a
      // part that brings one is given up here. The parser itself sees no error, which is why
      // mRefused has to tell Failed.
      if (token == QXmlStreamReader::DTD) {
        mRefused = true;
        return false;
      }
      if (token == QXmlStreamReader::StartElement)
        return true;
    }
    return false;
  }
  bool Failed() const { return mRefused || mXml.hasError(); }
  QStringView Name() const { return mXml.name(); }
  QString Attribute(const char *name) const {
    return mXml.attributes().value(QLatin1String(name)).toString();
  }
  // The attribute of that local name in any namespace ("r:id").
  QString AttributeAnyNamespace(const char *name) const {
    for (const auto &attribute : mXml.attributes())
      if (attribute.name() == QLatin1String(name))
        return attribute.value().toString();
    return {};
  }
  // The text of the current element's whole content (nested runs included).
  QString Text() { return mXml.readElementText(QXmlStreamReader::IncludeChildElements); }
  // Concatenates the texts of the <t> elements inside the current element.
  QString RunTexts(QStringView element) {
    // The reader must stand on the start tag of `element`, whose end tag stops the loop.
    // readElementText consumes each <t> up to its own end tag; other markup between the runs, such
    // as formatting, is passed over.
    QString text;
    while (!mXml.atEnd()) {
      const auto token = mXml.readNext();
      if (token == QXmlStreamReader::StartElement && mXml.name() == QLatin1String("t"))
        text += mXml.readElementText(QXmlStreamReader::IncludeChildElements);
      else if (token == QXmlStreamReader::EndElement && mXml.name() == element)
        break;
    }
    return text;
  }
  QXmlStreamReader &Xml() { return mXml; }

private:
  QXmlStreamReader mXml;
  bool mRefused = false;
};

// ---------------------------------------------------------------- references

struct CellPlace {
  long row = 0, column = 0;
};

// "B12" (or "$B$12") -> row 12, column 2; the row is 0 when the reference has none ("B").
std::optional<CellPlace> ParseCellPlace(std::string_view text) {
  size_t i = 0;
  auto skipDollar = [&] {
    if (i < text.size() && text[i] == '$')
      ++i;
  };
  skipDollar();
  CellPlace place;
  const size_t letters = i;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
    // Letters count in base 26 with A as 1: "AB" gives 1 * 26 + 2 = 28. The limits of 16384
    // columns and 1048576 rows are those of an .xlsx sheet; testing them after each character also
    // stops long input before the number can overflow.
    place.column = place.column * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
    if (place.column > 16384)
      return std::nullopt;
    ++i;
  }
  if (i == letters)
    return std::nullopt;
  skipDollar();
  const size_t digits = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    place.row = place.row * 10 + (text[i] - '0');
    if (place.row > 1048576)
      return std::nullopt;
    ++i;
  }
  // Characters left over and a written row of 0 are refused: "B0" fails, while "B" passes with row
  // 0 meaning that no row was given.
  if (i != text.size() || (i != digits && place.row == 0))
    return std::nullopt;
  return place;
}

struct RangeReference {
  std::string sheet;
  CellPlace first, last; // rows 0: the whole columns
};

// "Sheet1!$A$1:$C$4", "'Site A''s data'!A1:B3", "Sheet1!$A:$B"; one area only.
std::optional<RangeReference> ParseRangeReference(const std::string &formula) {
  std::string text = formula;
  if (!text.empty() && text.front() == '=')
    text.erase(0, 1);
  RangeReference reference;
  size_t at = 0;
  if (!text.empty() && text.front() == '\'') {
    // Inside the quotes a doubled apostrophe stands for one, so 'Site A''s data' gives Site A's
    // data. A single apostrophe ends the name, and '!' must follow it directly.
    for (at = 1; at < text.size(); ++at) {
      if (text[at] != '\'')
        reference.sheet += text[at];
      else if (at + 1 < text.size() && text[at + 1] == '\'')
        reference.sheet += text[++at];
      else
        break;
    }
    if (at >= text.size() || at + 1 >= text.size() || text[at + 1] != '!')
      return std::nullopt;
    at += 2;
  } else {
    // The search runs from the end, so a range whose cells were deleted, Sheet1!#REF!, is left
    // with an empty area that ParseCellPlace refuses.
    const size_t bang = text.rfind('!');
    if (bang == std::string::npos)
      return std::nullopt;
    reference.sheet = text.substr(0, bang);
    at = bang + 1;
  }
  const std::string area = text.substr(at);
  if (area.find(',') != std::string::npos || reference.sheet.empty())
    return std::nullopt;
  const size_t colon = area.find(':');
  const auto first = ParseCellPlace(area.substr(0, colon));
  const auto last = colon == std::string::npos ? first : ParseCellPlace(area.substr(colon + 1));
  // Either both corners have a row or neither has: "A1:B" is refused, since row 0 is the mark of
  // whole columns and cannot be mixed with a real row.
  if (!first || !last || (first->row == 0) != (last->row == 0))
    return std::nullopt;
  // Corners may come in either order: "C4:A1" becomes rows 1 to 4 and columns 1 to 3. The range
  // test in ReadSheetCells and the loops in BuildTable rely on first being no greater than last.
  reference.first = {std::min(first->row, last->row), std::min(first->column, last->column)};
  reference.last = {std::max(first->row, last->row), std::max(first->column, last->column)};
  return reference;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// ---------------------------------------------------------------- workbook parts

struct SheetEntry {
  std::string name, relationId;
};

struct WorkbookIndex {
  std::vector<SheetEntry> sheets;
  std::optional<std::string> rangeFormula;
  long rangeSheet = -1; // the sheet a sheet-scoped name belongs to
};

bool ReadWorkbookIndex(const QByteArray &bytes, const std::string &rangeName, WorkbookIndex &index) {
  PartReader part(bytes);
  const std::string wanted = Lower(rangeName);
  while (part.NextElement()) {
    if (part.Name() == QLatin1String("sheet")) {
      index.sheets.push_back(
          {part.Attribute("name").toStdString(), part.AttributeAnyNamespace("id").toStdString()});
    } else if (part.Name() == QLatin1String("definedName")) {
      // The attributes have to be fetched before Text, which moves the reader on to the end of the
      // element.
      const std::string name = part.Attribute("name").toStdString();
      const QString local = part.Attribute("localSheetId");
      const std::string formula = part.Text().toStdString();
      // A workbook-wide definition wins over a sheet's own of the same name.
      if (Lower(name) == wanted && (!index.rangeFormula || (local.isEmpty() && index.rangeSheet >= 0))) {
        // rangeSheet stays -1 for a workbook-wide name, and nothing replaces such a match. Of
        // several definitions that belong to sheets, the first in the part is kept until a
        // workbook-wide one turns up.
        index.rangeFormula = formula;
        index.rangeSheet = local.isEmpty() ? -1 : local.toLong();
      }
    }
  }
  return !part.Failed();
}

// The worksheet part of each relation id ("rId1" -> "xl/worksheets/sheet1.xml").
bool ReadRelations(const QByteArray &bytes, std::map<std::string, std::string> &targets) {
  PartReader part(bytes);
  while (part.NextElement()) {
    if (part.Name() != QLatin1String("Relationship"))
      continue;
    std::string target = part.Attribute("Target").toStdString();
    // Targets are relative to the xl folder unless they start with a slash:
    // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both give
    // "xl/worksheets/sheet1.xml". Archive members carry no leading slash.
    if (!target.empty() && target.front() == '/')
      target.erase(0, 1);
    else
      target = "xl/" + target;
    targets[part.Attribute("Id").toStdString()] = target;
  }
  return !part.Failed();
}

// Cells refer to these texts by position counted from 0, so each <si> adds exactly one entry, an
// empty one too; skipping it would shift all later texts.
bool ReadSharedStrings(const QByteArray &bytes, std::vector<std::string> &strings) {
  PartReader part(bytes);
  while (part.NextElement())
    if (part.Name() == QLatin1String("si"))
      strings.push_back(part.RunTexts(u"si").toStdString());
  return !part.Failed();
}

// Turns the type attribute and contents of a <c> element into a cell. A cell with neither a type
// nor a value, for instance one that only carries formatting, stays Empty.
RangeCell CellFromXml(const QString &type, const QString &value, const QString &inlineText,
                      const std::vector<std::string> &shared) {
  RangeCell cell;
  if (type == QLatin1String("s")) {
    bool ok = false;
    const long at = value.toLong(&ok);
    // An index that is no number or lies outside the list leaves the cell Empty instead of failing
    // the sheet.
    if (ok && at >= 0 && static_cast<size_t>(at) < shared.size()) {
      cell.kind = RangeCell::Kind::Text;
      cell.text = shared[static_cast<size_t>(at)];
    }
  } else if (type == QLatin1String("inlineStr")) {
    cell.kind = RangeCell::Kind::Text;
    cell.text = inlineText.toStdString();
  } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
    cell.kind = RangeCell::Kind::Text;
    cell.text = value.toStdString();
  } else if (type == QLatin1String("b")) {
    cell.kind = RangeCell::Kind::Number;
    // True becomes -1, not 1, so a sum over such cells counts downwards.
    cell.number = value.trimmed() == QLatin1String("1") ? -1 : 0;
  } else if (!value.isEmpty()) {
    // The conversion uses the C locale whatever the user's settings, matching the decimal point in
    // the file. A value that does not convert is kept as text.
    bool ok = false;
    const double number = value.toDouble(&ok);
    cell.kind = ok ? RangeCell::Kind::Number : RangeCell::Kind::Text;
    cell.number = ok ? number : 0;
    cell.text = ok ? std::string() : value.toStdString();
  }
  return cell;
}

// The cells of the sheet inside the reference, by (row, column); the last row with a cell
// in the reference's columns (for whole-column references).
bool ReadSheetCells(const QByteArray &bytes, const RangeReference &reference,
                    const std::vector<std::string> &shared, std::map<std::pair<long, long>, RangeCell> &cells,
                    long &lastRow) {
  PartReader part(bytes);
  long row = 0, column = 0;
  lastRow = 0;
  while (part.NextElement()) {
    if (part.Name() == QLatin1String("row")) {
      const QString r = part.Attribute("r");
      // The r attributes are optional. A row without one follows the row before it, and a cell
      // without a usable one follows the cell before it: after C5, such a cell is taken as column
      // 4 of row 5.
      row = r.isEmpty() ? row + 1 : r.toLong();
      column = 0;
      continue;
    }
    if (part.Name() != QLatin1String("c"))
      continue;
    const QString place = part.Attribute("r");
    if (const auto parsed = place.isEmpty() ? std::nullopt : ParseCellPlace(place.toStdString())) {
      column = parsed->column;
      row = parsed->row ? parsed->row : row;
    } else {
      ++column;
    }
    const QString type = part.Attribute("t");
    QString value, inlineText;
    auto &xml = part.Xml();
    // The cell is read to its end tag even when it lies outside the range, because its place is
    // tested only afterwards. If the part breaks off inside a cell, the loop ends with the
    // parser's error and Failed reports it.
    while (!xml.atEnd()) {
      const auto token = xml.readNext();
      if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("v"))
        value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("is"))
        inlineText = part.RunTexts(u"is");
      else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("c"))
        break;
    }
    const bool inColumns = column >= reference.first.column && column <= reference.last.column;
    const bool inRows = reference.first.row == 0 || (row >= reference.first.row && row <= reference.last.row);
    if (!inColumns || !inRows)
      continue;
    RangeCell cell = CellFromXml(type, value, inlineText, shared);
    // Empty cells are not stored, so formatted but blank rows below the data do not raise lastRow
    // and add no records to a whole-column range.
    if (cell.kind != RangeCell::Kind::Empty) {
      lastRow = std::max(lastRow, row);
      cells[{row, column}] = std::move(cell);
    }
  }
  return !part.Failed();
}

std::string HeadingText(const RangeCell &cell) {
  switch (cell.kind) {
  case RangeCell::Kind::Text:
    return cell.text;
  case RangeCell::Kind::Number:
    return vbrt::GeneralNumber(cell.number);
  default:
    return {};
  }
}

// The first row of the range supplies the field names and the rows below it the records, so
// $A$1:$C$4 gives three fields and three records. A range with fixed rows keeps its blank rows as
// records of Empty cells.
void BuildTable(const RangeReference &reference, long lastRow,
                const std::map<std::pair<long, long>, RangeCell> &cells, RangeTable &table) {
  const long firstRow = reference.first.row ? reference.first.row : 1;
  // Whole columns run from row 1 to the last row with a cell. std::max covers a sheet with none:
  // endRow is then 1, and there are field names but no records.
  const long endRow = reference.first.row ? reference.last.row : std::max(lastRow, firstRow);
  std::set<std::string> seen;
  for (long column = reference.first.column; column <= reference.last.column; ++column) {
    const auto found = cells.find({firstRow, column});
    std::string name = found == cells.end() ? std::string() : HeadingText(found->second);
    // A blank heading, or one that repeats an earlier one in any letter case, is replaced by the
    // column's position within the range, not on the sheet: for C1:E9 with D1 blank, the second
    // field is F2.
    if (name.empty() || !seen.insert(Lower(name)).second)
      name = "F" + std::to_string(column - reference.first.column + 1);
    table.fieldNames.push_back(name);
  }
  for (long row = firstRow + 1; row <= endRow; ++row) {
    std::vector<RangeCell> record;
    for (long column = reference.first.column; column <= reference.last.column; ++column) {
      const auto found = cells.find({row, column});
      // A gap in the map becomes an Empty cell, so each record has as many cells as there are
      // field names.
      record.push_back(found == cells.end() ? RangeCell{} : found->second);
    }
    table.rows.push_back(std::move(record));
  }
}

} // namespace

RangeReadOutcome ReadNamedRange(const std::string &path, const std::string &rangeName, RangeTable &table,
                                std::string &detail) {
  // Cleared first, so the table is empty after every outcome but Read.
  table = {};
  Archive archive(unzOpen64(path.c_str()));
  const auto workbook = archive ? ReadMember(archive.get(), "xl/workbook.xml") : std::nullopt;
  WorkbookIndex index;
  if (!workbook || !ReadWorkbookIndex(*workbook, rangeName, index)) {
    detail = "The file is not a workbook that can be read.";
    return RangeReadOutcome::NotAWorkbook;
  }
  if (!index.rangeFormula) {
    detail = "The workbook defines no range named " + rangeName + ".";
    return RangeReadOutcome::RangeMissing;
  }
  const auto reference = ParseRangeReference(*index.rangeFormula);
  // A formula that is not a plain area yields end(), just as an unknown sheet does, and both are
  // reported as RangeMissing below. Sheet names are compared without regard to case.
  const auto sheet = reference ? std::find_if(index.sheets.begin(), index.sheets.end(),
                                              [&](const SheetEntry &entry) {
                                                return Lower(entry.name) == Lower(reference->sheet);
                                              })
                               : index.sheets.end();
  std::map<std::string, std::string> targets;
  const auto relations = ReadMember(archive.get(), "xl/_rels/workbook.xml.rels");
  if (!relations || !ReadRelations(*relations, targets)) {
    detail = "The workbook's list of sheets cannot be read.";
    return RangeReadOutcome::NotAWorkbook;
  }
  if (sheet == index.sheets.end() || !targets.count(sheet->relationId)) {
    detail = "The range " + rangeName + " refers to no sheet of the workbook (" + *index.rangeFormula + ").";
    return RangeReadOutcome::RangeMissing;
  }
  std::vector<std::string> shared;
  // A workbook without texts may lack this part, so its absence is no error and leaves the list
  // empty; a part that is there but does not parse ends the read.
  if (const auto strings = ReadMember(archive.get(), "xl/sharedStrings.xml");
      strings && !ReadSharedStrings(*strings, shared)) {
    detail = "The workbook's texts cannot be read.";
    return RangeReadOutcome::NotAWorkbook;
  }
  // The index into `targets` finds an existing entry, as the count above has made sure; otherwise
  // operator[] would add an empty name.
  const auto sheetBytes = ReadMember(archive.get(), targets[sheet->relationId].c_str());
  std::map<std::pair<long, long>, RangeCell> cells;
  long lastRow = 0;
  if (!sheetBytes || !ReadSheetCells(*sheetBytes, *reference, shared, cells, lastRow)) {
    detail = "The sheet " + sheet->name + " cannot be read.";
    return RangeReadOutcome::NotAWorkbook;
  }
  BuildTable(*reference, lastRow, cells, table);
  return RangeReadOutcome::Read;
}

} // namespace spreadsheet
