#pragma once
// Sequential text files of the language runtime (Open ... For Input / Output / Append).
// The file's bytes are in code page 1252 and its lines end with CR LF; the program's
// texts are UTF-8, converted on the way in and out. Reading also accepts a bare LF as a
// line end, so files made by other Linux programs read the same.
//
// Errors: 52 bad file name or number, 53 file not found, 54 bad file mode (reading a file
// opened for writing or the reverse), 55 file already open (a file opened for writing
// may be open only once in the process, and not at the same time for reading), 62 input
// past end of file, 75/76 path errors, 61 disk full; see FileErrorNumber.
#include "platform/vbrt/Format.h"
#include "platform/vbrt/Variant.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vbrt {

enum class OpenMode { Input, Output, Append };

class SeqFile {
public:
  SeqFile() = default;
  SeqFile(const std::string &path, OpenMode mode) { Open(path, mode); }
  ~SeqFile();
  SeqFile(const SeqFile &) = delete;
  SeqFile &operator=(const SeqFile &) = delete;

  // Output creates or empties the file, Append creates it or writes at its end, Input
  // requires it. Raises 55 when this object is already open.
  void Open(const std::string &path, OpenMode mode);
  // Writes what is buffered and closes; a failed write raises (61 disk full ...). Closing
  // a closed file does nothing.
  void Close();
  bool IsOpen() const { return mFile != nullptr; }
  const std::string &Path() const { return mPath; }
  OpenMode Mode() const { return mMode; }

  // ---- reading (For Input) ----
  // True when nothing more can be read.
  bool Eof();
  // Line Input #: the text up to the next line end (CR LF, CR or LF), without it.
  std::string LineInput();
  // Input # into a String: blanks before the item are skipped; a quoted item runs to
  // the next quote (commas and line ends included) and what follows it up to the next
  // comma or line end is dropped; any other item runs to the next comma or line end,
  // trailing blanks dropped. At the end of the file: 62.
  std::string InputString();
  // Input # into a number: blanks and line ends before the item are skipped; the item
  // ends at a blank, a comma or a line end. An empty item is 0; an item that is not a
  // number raises 13. At the end of the file: 62.
  double InputNumber();
  std::int32_t InputLong() { return CLng(InputNumber()); }
  // Input # into a Variant: "..." a String, #TRUE# / #FALSE# a Boolean, #NULL# Null,
  // #date# a Date, an empty item Empty, a number a Double, anything else a String.
  Variant InputVariant();

  // ---- writing (For Output / Append) ----
  // Print # text; (no line end)
  void Print(std::string_view text);
  // Print # number; the Str form with a trailing blank: " 5 ", "-0.5 ".
  void PrintNumber(double value);
  // The ',' separator of Print #: moves to the start of the next 14-column print zone.
  void PrintZone();
  // Print # text (the text, then CR LF); without a text an empty line.
  void PrintLine(std::string_view text = {});
  // Write # items: texts quoted, numbers in the general form, #TRUE#/#FALSE#, #NULL#,
  // dates as #yyyy-mm-dd hh:mm:ss#, Empty as nothing; commas between, CR LF after.
  void Write(const std::vector<Variant> &items);
  void Write(std::initializer_list<Variant> items) { Write(std::vector<Variant>(items)); }

private:
  int Peek();
  int Get();
  bool Fill();
  void RequireRead();
  void RequireWrite();
  void RawWrite(std::string_view utf8);
  void SkipBlanks();
  void SkipLineEnd();
  // After an item: blanks, then one comma or one line end.
  void SkipDelimiter();
  std::string ReadUnquotedItem(bool stopAtBlank);
  std::string ReadQuotedItem();

  std::FILE *mFile = nullptr;
  std::string mPath;
  std::string mKey; // the path under which the file is registered as open
  OpenMode mMode = OpenMode::Input;
  std::vector<char> mBuffer;
  size_t mPos = 0;
  size_t mEnd = 0;
  long mColumn = 0; // characters written on the current line (for print zones)
};

// File numbers, as Open ... As #n uses them: one table for the process.
// Numbers run from 1 to 511; anything else, or a number not open, raises 52; opening a
// number in use raises 55.
int FreeFile();
SeqFile &OpenFile(int number, const std::string &path, OpenMode mode);
SeqFile &FileNumber(int number);
void CloseFile(int number);
// Close without a number (Reset): closes every numbered file; the first error raised
// while closing is raised after all are closed.
void CloseAllFiles();

} // namespace vbrt
