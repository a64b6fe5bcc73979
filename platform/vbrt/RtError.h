#pragma once
// The language runtime's error model: a run-time error carries a number, a description
// and the name of the object or component that raised it. The platform layers raise
// these; code that traps errors catches RtError and reads Number()/Description().
#include <new>
#include <stdexcept>
#include <string>

namespace vbrt {

class RtError : public std::runtime_error {
public:
  RtError(long number, std::string description, std::string source = {});
  long Number() const { return mNumber; }
  const std::string &Description() const { return mDescription; }
  const std::string &Source() const { return mSource; }

private:
  long mNumber;
  std::string mDescription;
  std::string mSource;
};

// The runtime's standard description of an error number ("Division by zero" for 11 ...);
// "Application-defined or object-defined error" for numbers it does not know.
std::string StandardDescription(long number);

// Raises error `number`; an empty description takes the standard one.
[[noreturn]] void Raise(long number, std::string description = {}, std::string source = {});

// The runtime's error number for an operating-system file error (an errno value) met on
// `path`: 53 file not found (76 when a folder on the way is missing), 75 path/file access
// error, 70 permission denied (busy), 61 disk full, 57 device I/O error, 67 too many
// files, 58 file already exists, 52 bad file name, 68 device unavailable.
long FileErrorNumber(int osError, const std::string &path);
[[noreturn]] void RaiseFileError(int osError, const std::string &path, std::string source = {});

// The Err object of the calling thread: the last error trapped by IgnoreErrors (or set by
// code that traps errors itself). Number 0 means no error.
struct ErrObject {
  long Number = 0;
  std::string Description;
  std::string Source;
  void Clear() { *this = ErrObject{}; }
  void Set(const RtError &error);
};
ErrObject &Err();

// Runs one statement with errors ignored ("On Error Resume Next" for that statement): a
// run-time error is recorded in Err() and swallowed. Gives true when the statement
// completed. Err() is left as it was on success. It is the program's one way of ignoring
// an error, and it ignores run-time errors only: a fault of the program (an index out of
// range) or running out of memory reaches the caller, where a catch-all would hide a lost
// result. Statements that store data are never run through it.
template <class Statement> bool IgnoreErrors(Statement &&statement) {
  try {
    statement();
    return true;
  } catch (const RtError &error) {
    Err().Set(error);
  }
  return false;
}

} // namespace vbrt
