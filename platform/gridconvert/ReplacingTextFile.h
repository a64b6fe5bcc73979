#pragma once
// A text file that replaces its destination only when it was written completely: the lines
// go to a new file beside the destination, which takes the destination's place when the
// writer commits (through a symbolic link to its target, keeping a hard link and the old
// file's mode; see vbrt::FileReplacement). A failed write, a full disk or an abandoned export
// leave an existing file as it was and no partial file behind. Lines end with CR LF; writes
// are buffered in large blocks.
#include "platform/vbrt/FileReplacement.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace gridconvert {

class ReplacingTextFile {
public:
  // Creates the new file in the destination's folder; IsOpen() tells whether that worked
  // and Error() why not.
  explicit ReplacingTextFile(std::filesystem::path destination);
  ~ReplacingTextFile();
  ReplacingTextFile(const ReplacingTextFile &) = delete;
  ReplacingTextFile &operator=(const ReplacingTextFile &) = delete;

  bool IsOpen() const { return mFile.IsOpen(); }
  // The same, giving the failure's text in `error` when it is not open.
  bool IsOpen(std::string &error) const;
  // The text of the first failure (the system's description), empty while none occurred.
  const std::string &Error() const { return mFile.Error(); }
  // The system's number of that failure (ENOSPC for a full disk), 0 while none occurred.
  int ErrorNumber() const { return mFile.ErrorNumber(); }

  // The buffer a caller may append a line's text to, then end it with EndLine().
  std::string &Buffer() { return mBuffer; }
  void AppendLine(std::string_view text);
  void EndLine();

  // Writes what is buffered, closes the file and gives it the destination's name; false
  // with Error() set when any write failed, and then the destination is untouched.
  bool Commit();
  // The same, giving the failure's text in `error`.
  bool Commit(std::string &error);

private:
  void Flush();

  vbrt::FileReplacement mFile;
  std::string mBuffer;
};

} // namespace gridconvert
