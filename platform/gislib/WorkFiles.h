#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing of the estimation work files: free-format numbers separated by
// blanks, commas or line ends; text items optionally in single quotes; outputs written
// whole through a temporary file so that a reader never sees half a file.
namespace gislib {

// Bad or unreadable input; the message is what goes to the debug file.
class InputError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Parses one free-format number ("1e+20", "-3", "+4", "1D3"); false when the whole
// token is not a number.
bool ParseNumber(std::string_view token, double &value);

// Splits a line into its items (blanks, tabs and commas separate).
std::vector<std::string_view> SplitItems(std::string_view line);

std::string ReadWholeFile(const std::filesystem::path &file);

// True when the file can be read and holds exactly these bytes; read in pieces into a
// small buffer, so that checking a large file against a kept copy allocates nothing.
bool FileHolds(const std::filesystem::path &file, std::string_view content);

// A parameter file read line by line; line numbers are 1-based physical lines.
class ParameterFile {
public:
  explicit ParameterFile(const std::filesystem::path &file);
  ParameterFile(std::string name, std::string content);

  std::size_t LineCount() const { return lines_.size(); }
  // The first `count` items of the line as numbers; items after them are ignored.
  std::vector<double> Numbers(std::size_t line, std::size_t count, const char *what) const;
  double Number(std::size_t line, const char *what) const { return Numbers(line, 1, what)[0]; }
  // A whole number, refusing fractions and values outside the int range.
  int Integer(std::size_t line, std::size_t item, std::size_t count, const char *what) const;
  // The line as a text item: blanks trimmed, one surrounding pair of quotes removed.
  std::string Text(std::size_t line, const char *what) const;

private:
  std::string_view Line(std::size_t line, const char *what) const;
  std::string name_;
  std::string content_;
  std::vector<std::string_view> lines_;
};

int ToInteger(double value, const char *what);

// Appends the shortest text that reads back to the same double.
void AppendNumber(std::string &out, double value);

// Writes the file through a temporary file in the same folder and a rename.
void WriteFileAtomically(const std::filesystem::path &file, const std::string &content);

// The text of an output just written as records of `recordItems` items each (items split as
// SplitItems splits them), and the numbers of every record's items after its first
// `leadingItems` (the node's coordinates, which are not kept), record after record. A
// reader that finds exactly this text in the file it reads takes the numbers instead of
// parsing the same text again.
struct WrittenNumbers {
  std::string text;
  std::size_t recordItems = 1, leadingItems = 0;
  std::vector<double> values;
  std::size_t Items() const { return values.size() / (recordItems - leadingItems) * recordItems; }
  // Whether item k (0-based, of the whole text) is kept, and its number when it is.
  bool Kept(std::size_t k) const { return k % recordItems >= leadingItems; }
  double Value(std::size_t k) const {
    return values[k / recordItems * (recordItems - leadingItems) + k % recordItems - leadingItems];
  }
};
// Keeps the numbers of the output last written under this name (two names at a time). Only
// numbers that read back exactly from their text are kept: every value must be finite, and
// zero or normal.
void KeepWrittenNumbers(const std::filesystem::path &file, WrittenNumbers written);
// The numbers kept for the file when it holds exactly their text (read in pieces, not
// copied); handed over once.
std::shared_ptr<const WrittenNumbers> TakeWrittenNumbers(const std::filesystem::path &file);

// The frame of every estimation function: runs `body`, and on any failure removes a
// previous output of the same name (so that no stale result is read as this call's),
// writes the reason to the debug file and returns false.
struct CallFiles {
  std::filesystem::path folder;
  std::filesystem::path debugFile;  // set as soon as the parameter file names it
  std::filesystem::path outputFile; // set as soon as it is known
  // Why the call wrote no estimate at all although it succeeded (every block missing);
  // empty when some block was estimated.
  std::string note;
  std::filesystem::path Resolve(const std::string &name) const;
};
bool RunEstimation(const std::filesystem::path &folder, const std::string &defaultDebug,
                   const std::string &defaultOutput, const std::function<void(CallFiles &)> &body);

} // namespace gislib
