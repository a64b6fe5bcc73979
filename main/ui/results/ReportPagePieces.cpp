/*
 * Cuts HTML text in front of table rows during one forward scan, counting the table depth and the
 * rows of the outermost table. SplitIntoPieces moves from one '<' to the next and uses ReadTag and
 * Is to recognise table and tr tags; the text between cuts is copied unchanged.
 */
#include "main/ui/results/ReportPagePieces.h"

#include <algorithm>

namespace reportpage {

namespace {

struct Tag {
  QStringView name;
  bool closing = false;
  qsizetype end = -1; // the position after '>', or -1 when the tag is not closed
};

Tag ReadTag(const QString &html, qsizetype at) {
  Tag tag;
  qsizetype k = at + 1;
  if (k < html.size() && html[k] == '/') {
    tag.closing = true;
    ++k;
  }
  const qsizetype nameStart = k;
  while (k < html.size() && html[k].isLetterOrNumber())
    ++k;
  tag.name = QStringView(html).mid(nameStart, k - nameStart);
  const qsizetype close = html.indexOf('>', k);
  tag.end = close < 0 ? -1 : close + 1;
  return tag;
}

bool Is(const Tag &tag, QLatin1StringView name) {
  return tag.name.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList SplitIntoPieces(const QString &html, int rowsPerPiece) {
  rowsPerPiece = std::max(1, rowsPerPiece);
  QStringList pieces;
  QString opening;   // the opening tag of the outermost table being read
  QString reopening; // what the piece being read starts with before its text
  qsizetype pieceStart = 0;
  int depth = 0;
  int rows = 0;
  for (qsizetype at = html.indexOf('<'); at >= 0; at = html.indexOf('<', at + 1)) {
    const Tag tag = ReadTag(html, at);
    // An unclosed tag ends the scan; everything from the last cut on still goes into the last
    // piece.
    if (tag.end < 0)
      break;
    if (Is(tag, QLatin1StringView("table"))) {
      // A stray closing tag cannot take the depth below 0.
      depth = std::max(0, depth + (tag.closing ? -1 : 1));
      if (!tag.closing && depth == 1) {
        opening = html.mid(at, tag.end - at);
        rows = 0;
      }
    } else if (!tag.closing && depth == 1 && Is(tag, QLatin1StringView("tr")) && ++rows > rowsPerPiece) {
      // With 2 rows per piece, a table of 5 rows is cut before rows 3 and 5, giving 2, 2 and 1
      // rows.
      pieces << reopening + html.mid(pieceStart, at - pieceStart) + QStringLiteral("</table>");
      reopening = opening;
      pieceStart = at;
      // The row at the cut already counts for the new piece.
      rows = 1;
    }
  }
  pieces << reopening + html.mid(pieceStart);
  return pieces;
}

} // namespace reportpage
