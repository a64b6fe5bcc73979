#pragma once
// The output files of the estimation libraries as the program reads them: free-format
// numbers separated by blanks, commas or line ends, and the deletion of an output before
// each call so that a call that writes nothing is never read as a result.
#include <filesystem>
#include <string>
#include <vector>

namespace estimation {

// Removes the file; a file that is not there is fine. Raises the runtime's path/file
// access error (75) when an old output stays.
void DeleteOutputFile(const std::filesystem::path &file);

// Reads the numbers of an output file one after the other.
class LibraryOutput {
public:
  // Raises "File not found" (53) when the library wrote no file.
  explicit LibraryOutput(const std::filesystem::path &file);
  // The next number; raises "Input past end of file" (62) after the last one and "Type
  // mismatch" (13) for an item that is not a number.
  double Next();
  // Skips the rest of the current line (header lines); false when the file has ended.
  bool SkipLine();

private:
  std::string mContent;
  std::size_t mPosition = 0;
};

} // namespace estimation

namespace estimation {

// The failure of a library call that wrote no output: "File not found" (53) with the
// library's note on why.
[[noreturn]] void RaiseMissingOutput(const std::string &outputName, const std::string &note);

// Deletes the output, runs one function of the estimation library on the folder and
// raises "File not found" (53) with the library's reason when it wrote no output.
void CallEstimationLibrary(bool (*function)(const std::filesystem::path &),
                           const std::filesystem::path &folder, const std::string &outputName);

} // namespace estimation
