#pragma once
// The output files of the estimation libraries as the program reads them: free-format
// numbers separated by blanks, commas or line ends, and the deletion of an output before
// each call so that a call that writes nothing is never read as a result.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gislib {
struct WrittenNumbers;
}

namespace estimation {

// Removes the file; a file that is not there is fine. Raises the runtime's path/file
// access error (75) when an old output stays.
void DeleteOutputFile(const std::filesystem::path &file);

// Reads the numbers of an output file one after the other. Its failures keep the
// runtime's numbers (53 file not found, 62 input past end of file, 13 type mismatch) and
// say in the analyst's words what went wrong and what to do.
// When the file holds exactly the text the library has just written, its numbers are taken
// as the library handed them over (the same doubles the text reads back to) instead of
// being parsed again.
class LibraryOutput {
public:
  // Raises 53 when the file cannot be read.
  explicit LibraryOutput(const std::filesystem::path &file);
  LibraryOutput(const LibraryOutput &) = delete; // its view of the text points into itself
  LibraryOutput &operator=(const LibraryOutput &) = delete;
  // The next number; raises 62 after the last one and 13 for an item that is not a number.
  double Next();
  // Passes over the next item without reading it as a number (a column the caller does not
  // use); raises 62 after the last one.
  void Skip();
  // Skips the rest of the current line (header lines); false when the file has ended.
  bool SkipLine();

private:
  std::string mName;
  std::string mContent;
  // The file's text: mContent, or the library's own copy of it when it is handed over.
  std::string_view mText;
  std::size_t mPosition = 0;
  // The library's numbers of this very text, and the next item; they are no longer used
  // once an item that is not kept is read or a line is skipped (the text is read from there).
  std::shared_ptr<const gislib::WrittenNumbers> mWritten;
  bool mNumbersInUse = false;
  std::size_t mItem = 0;
  // The next item (its place and length), 62 past the last one.
  std::string_view NextItem();
  // Leaves the library's numbers and reads the text from the next item on.
  void ReadTheTextFromHere();
  [[noreturn]] void RaiseEnded() const;
};

} // namespace estimation

namespace estimation {

// The failure of an estimation that gave no results: 53 with a description that names the
// method (as the analyst knows it, "Ordinary kriging"), gives the library's reason and says
// what to do.
[[noreturn]] void RaiseMissingOutput(const std::string &method, const std::string &reason);

// Deletes the output, runs one function of the estimation library on the folder and,
// when it wrote no output, raises RaiseMissingOutput with the library's reason.
void CallEstimationLibrary(bool (*function)(const std::filesystem::path &),
                           const std::filesystem::path &folder, const std::string &outputName,
                           const std::string &method);

} // namespace estimation
