/*
 * Judges an archive by reading it through once, member by member, and stops at the first defect,
 * which it words as a fragment for the caller's sentence. XML parts go through a parser while they
 * are unpacked, and the names met on the way are compared with the required parts at the end.
 */
#include "platform/spreadsheet/WorkbookCheck.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <memory>
#include <set>
#include <vector>

#include <minizip/unzip.h>

namespace spreadsheet {

namespace {

struct ArchiveCloser {
  void operator()(void *archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

// The parts every workbook of one sheet holds.
const char *const kRequiredParts[] = {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                                      "xl/worksheets/sheet1.xml"};

bool IsXmlPart(const std::string &name) {
  const auto endsWith = [&](const char *tail) {
    const std::string t(tail);
    return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
  };
  return endsWith(".xml") || endsWith(".rels");
}

// Reads the member the archive stands at to its end; an XML part must be one whole document.
bool MemberIsWhole(unzFile archive, const std::string &name, std::string &problem) {
  if (unzOpenCurrentFile(archive) != UNZ_OK) {
    problem = "its part " + name + " cannot be read";
    return false;
  }
  const bool xml = IsXmlPart(name);
  QXmlStreamReader reader;
  std::vector<char> buffer(1 << 16);
  bool readable = true;
  for (;;) {
    const int got = unzReadCurrentFile(archive, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (got < 0) {
      readable = false;
      break;
    }
    if (got == 0)
      break;
    if (xml) {
      reader.addData(QByteArray(buffer.data(), got));
      // Running out of data inside a document is an error the reader recovers from once addData
      // brings more. This loop therefore takes what the chunk allows, and the verdict waits until
      // the last chunk is in.
      while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::Invalid) {
      }
    }
  }
  // Minizip reports a checksum mismatch when a fully read member is closed, so this result is part
  // of the check. The call is made after a failed read too, to release the member.
  const bool checked = unzCloseCurrentFile(archive) == UNZ_OK;
  if (!readable || !checked) {
    problem = "its part " + name + " is damaged";
    return false;
  }
  // An XML part without a single byte has no EndDocument token and fails here as well.
  if (xml) {
    // A document that stopped before its root element closed still waits for more data.
    if (reader.error() != QXmlStreamReader::NoError || reader.tokenType() != QXmlStreamReader::EndDocument) {
      problem = "its part " + name + " is cut off or not well formed";
      return false;
    }
  }
  return true;
}

} // namespace

bool WorkbookIsComplete(const std::string &path, std::string &problem) {
  const Archive archive(unzOpen64(path.c_str()));
  if (!archive) {
    problem = "it is no complete archive";
    return false;
  }
  std::set<std::string> found;
  for (int at = unzGoToFirstFile(archive.get()); at == UNZ_OK; at = unzGoToNextFile(archive.get())) {
    char name[512];
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
      problem = "its directory is damaged";
      return false;
    }
    if (!MemberIsWhole(archive.get(), name, problem))
      return false;
    found.insert(name);
  }
  // Sound members alone do not make a workbook: an archive holding only [Content_Types].xml passes
  // the loop above and fails here at _rels/.rels.
  for (const char *part : kRequiredParts)
    if (!found.count(part)) {
      problem = std::string("its part ") + part + " is missing";
      return false;
    }
  return true;
}

} // namespace spreadsheet
