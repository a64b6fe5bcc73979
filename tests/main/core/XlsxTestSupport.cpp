/*
 * Reads an .xlsx file back without a spreadsheet library, so that tests can check what was
 * written. The workbook is a zip archive: the whole file is loaded, a member is located through
 * the central directory and unpacked with zlib, and its XML is streamed. Cells of the first sheet
 * may hold an index into the shared strings, so those are read before the sheet. A file that
 * cannot be opened or a member that is not found gives an empty result.
 */
#include "tests/main/core/XlsxTestSupport.h"

#include <QFile>
#include <QXmlStreamReader>
#include <cstdint>
#include <vector>
#include <zlib.h>

namespace kova::test {

namespace {

// Zip numbers are little-endian: the bytes 50 4b 05 06 give 0x06054b50. The cast to uint8_t keeps
// bytes above 0x7f from being sign-extended. The caller keeps the offset in range.
uint32_t U32(const QByteArray &b, qsizetype at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const QByteArray &b, qsizetype at) {
  return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// One member of a zip archive, found through the central directory.
QByteArray ZipMember(const QByteArray &zip, const std::string &name) {
  // The end record takes at least 22 bytes and may be followed by an archive comment, so its
  // signature is sought backwards.
  qsizetype end = zip.size() - 22;
  while (end >= 0 && U32(zip, end) != 0x06054b50)
    --end;
  if (end < 0)
    return {};
  const uint16_t entries = U16(zip, end + 10);
  qsizetype at = U32(zip, end + 16);
  for (uint16_t i = 0; i < entries && at + 46 <= zip.size(); ++i) {
    if (U32(zip, at) != 0x02014b50)
      return {};
    const uint16_t method = U16(zip, at + 10);
    const uint32_t compressed = U32(zip, at + 20);
    const uint32_t size = U32(zip, at + 24);
    const uint16_t nameLength = U16(zip, at + 28), extra = U16(zip, at + 30), comment = U16(zip, at + 32);
    const uint32_t local = U32(zip, at + 42);
    const std::string member = zip.mid(at + 46, nameLength).toStdString();
    // Moves on before the name is compared, so that the continue below reaches the next entry.
    at += 46 + nameLength + extra + comment;
    if (member != name)
      continue;
    // The local header has its own name and extra lengths: at offset 0, with a 24-byte name and no
    // extra field, the data start at 54.
    const qsizetype data = local + 30 + U16(zip, local + 26) + U16(zip, local + 28);
    const QByteArray raw = zip.mid(data, compressed);
    if (method == 0)
      return raw;
    QByteArray out(qsizetype(size), '\0');
    z_stream stream{};
    // Negative window bits select raw deflate, since zip members carry no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
      return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(raw.data()));
    stream.avail_in = uInt(raw.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int rc = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return rc == Z_STREAM_END ? out : QByteArray();
  }
  return {};
}

std::vector<std::string> SharedStrings(const QByteArray &xml) {
  std::vector<std::string> strings;
  QXmlStreamReader reader(xml);
  std::string current;
  bool inItem = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == u"si") {
      inItem = true;
      current.clear();
    } else if (reader.isStartElement() && reader.name() == u"t" && inItem) {
      // An item may be split into several runs; "Ar" and "senic" join to "Arsenic".
      current += reader.readElementText().toStdString();
    } else if (reader.isEndElement() && reader.name() == u"si") {
      // Empty items are kept too, because cells refer to strings by position.
      strings.push_back(current);
      inItem = false;
    }
  }
  return strings;
}

} // namespace

std::map<std::string, SheetCell> ReadFirstSheet(const std::string &path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  const QByteArray zip = file.readAll();
  const std::vector<std::string> strings = SharedStrings(ZipMember(zip, "xl/sharedStrings.xml"));
  std::map<std::string, SheetCell> cells;
  QXmlStreamReader reader(ZipMember(zip, "xl/worksheets/sheet1.xml"));
  std::string ref, type;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == u"c") {
      // Kept until the value element nested in this cell is met; a cell without one gets no entry.
      ref = reader.attributes().value("r").toString().toStdString();
      type = reader.attributes().value("t").toString().toStdString();
    } else if (reader.isStartElement() && reader.name() == u"v") {
      const std::string value = reader.readElementText().toStdString();
      if (type == "s")
        cells[ref] = {strings.at(std::stoul(value)), false};
      else
        cells[ref] = {value, type.empty() || type == "n"};
    }
  }
  return cells;
}

std::string ReadWorkbookPart(const std::string &path, const std::string &part) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return ZipMember(file.readAll(), part).toStdString();
}

} // namespace kova::test
