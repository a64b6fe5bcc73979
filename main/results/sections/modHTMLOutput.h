#pragma once
// The lines an HTML report is made of: the page head, tables, single lines of text, the
// horizontal rule and pictures. Every report text the main program writes goes through
// these, so the report format (UTF-8, CR LF line ends, escaped data texts) is decided here
// once. A report page is a complete document at all times: it ends with its closing tags,
// and each call opens the file, adds complete lines before them and closes it again. A write
// that fails leaves the page as it was before the call.
#include <string>
#include <sys/types.h>
#include <vector>

class GridOutputSource;
class QImage;
class clsHTMLReport;

namespace modHTMLOutput {

// The text with the characters that mean markup in HTML (& < > " ') written as entities,
// so a name or path from a project shows as itself and never as markup.
std::string HtmlText(const std::string &text);

// The closing tags that end every report page.
inline constexpr const char *kPageEnd = "</body>\r\n</html>\r\n";

// Writes the file as a white UTF-8 page with that title and an empty body, complete with its
// closing tags; it replaces a file of that name only once it is whole. Raises vbrt::RtError
// when the file cannot be written, and then no file of that name was made or changed.
void BeginHTMLPage(const std::string &filePath, const std::string &title);

// Whether the page ends with its closing tags. Raises vbrt::RtError when it cannot be read.
bool PageIsClosed(const std::string &filePath);
// Adds the closing tags to a page that has none (a report made before pages were kept
// closed, or one an outside writer has appended to). Raises vbrt::RtError when it cannot.
void ClosePage(const std::string &filePath);
// Takes the closing tags off, so that a writer that only appends (the risk and statistics
// library) writes into the body; ClosePage ends its turn. Raises vbrt::RtError when it cannot.
void OpenPageForAppending(const std::string &filePath);

// A part of a page that several calls write (a report section) and that stands or falls as a
// whole: unless it is kept, and when any of its writes failed, the page is put back as it was
// when the section began. Putting back writes only where the page had bytes before, so it
// works on a full disk. Sections may nest; a failed write puts back every one of them. A page
// that cannot be put back is told to the analyst: it may keep part of the section.
class PageSection {
public:
  explicit PageSection(std::string filePath);
  ~PageSection();
  PageSection(const PageSection &) = delete;
  PageSection &operator=(const PageSection &) = delete;

  // Keeps what the section wrote when it succeeded and none of its writes failed; false when
  // the page will be put back.
  bool Keep(bool sectionSucceeded = true);

  PageSection *Outer() const { return mOuter; }
  void NoteFailure() { mFailed = true; }

private:
  // Puts the page back as it was when the section began; why it could not, empty when it
  // could.
  std::string PutPageBack();

  std::string mPath;
  PageSection *mOuter;
  off_t mSize = -1;
  std::string mClosing;
  bool mFailed = false;
  bool mKept = false;
  // Why the page could not be put back (this section's or an inner one's put back); the analyst
  // is told when the section ends, unless an outer section puts the page back further.
  std::string mNotPutBack;
};

// Appends one line of text with the styles set; the text is written as it stands (it may
// hold markup), so callers escape the data pieces they put into it. A colour above 0 is a
// BGR colour number. Raises vbrt::RtError when the file cannot be written.
void WriteText(const std::string &filePath, const std::string &text, long fontSize, bool lineBreak,
               bool paragraph, bool bold, bool italic, bool listItem, long color);

// Appends a table's caption line and its opening line (width 100 per column, at most 900);
// the caption is escaped. Raises vbrt::RtError when the file cannot be written.
void BeginTable(const std::string &filePath, long numberOfColumns, const std::string &caption);

// Appends one table row of the first `count` cells (escaped); raises vbrt::RtError when the
// file cannot be written or the array holds fewer cells.
void WriteTableRow(const std::string &filePath, const std::vector<std::string> &cells, long count);

// Appends the rows as WriteTableRow does, all in one write (nothing when a row is short).
void WriteTableRows(const std::string &filePath, const std::vector<std::vector<std::string>> &rows,
                    long count);

// Appends the line that closes a table; raises vbrt::RtError when the file cannot be written.
void EndTable(const std::string &filePath);

// Appends the horizontal rule to the report's working copy; false after telling the analyst
// it could not be written.
bool WriteHorizontalRule(const clsHTMLReport &report);

// Copies sourceFolder/baseName.bmp into the report's folder and appends its caption and
// image lines; false after telling the analyst what failed (nothing is appended then).
bool InsertBitmapFile(const clsHTMLReport &report, const std::string &sourceFolder,
                      const std::string &baseName, const std::string &caption);

// Appends the grid as a table with that title (width 100 per column, at most 900): the
// column captions, then every data row, each cell by the text the grid shows (numbers in the
// general number form); an empty cell holds a blank space. A row without any value (the
// grid's new-row line) is no data and is left out. The table is formed first and
// appended whole; false after telling the analyst what failed, with nothing appended.
bool MakeTableFromGrid(const clsHTMLReport &report, const std::string &title, const GridOutputSource &grid);

// "KOVAPic<n>.jpg", the file name of a report's picture n.
std::string PictureFileName(long number);
// The number the report's next picture takes: its NumberOfJPG, or past it the first number
// whose picture file is not in the report's folder yet, so a picture a saved report shows is
// never overwritten.
long NextPictureNumber(const clsHTMLReport &report);

// Saves the picture as "KOVAPic<n>.jpg" (n = NextPictureNumber) in the report's folder
// and appends its image line; false after telling the analyst what failed, with no image
// line appended for a picture that was not saved.
bool InsertPictureBox(const QImage &picture, const clsHTMLReport &report);

} // namespace modHTMLOutput
