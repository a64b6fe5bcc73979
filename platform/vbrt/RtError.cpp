/*
 * Turns failures into numbered run-time errors and throws them. An operating-system code is first
 * mapped to a number, with a look at the disk only when the path was not found; the raising step
 * then fills in a standard text if none was given. The per-thread error record is separate:
 * throwing does not touch it, so a handler has to store the caught error there.
 */
#include "platform/vbrt/RtError.h"

#include <cerrno>
#include <filesystem>
#include <map>

namespace vbrt {

// The base class is initialised first and copies the description, so moving from it into the
// member afterwards is harmless.
RtError::RtError(long number, std::string description, std::string source)
    : std::runtime_error(description), mNumber(number), mDescription(std::move(description)),
      mSource(std::move(source)) {}

std::string StandardDescription(long number) {
  static const std::map<long, std::string> texts = {
      {5, "Invalid procedure call or argument"},
      {6, "Overflow"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {11, "Division by zero"},
      {13, "Type mismatch"},
      {52, "Bad file name or number"},
      {54, "Bad file mode"},
      {53, "File not found"},
      {55, "File already open"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {67, "Too many files"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {75, "Path/File access error"},
      {76, "Path not found"},
      {91, "Object variable or With block variable not set"},
      {94, "Invalid use of Null"},
      {340, "Control array element does not exist"},
      {360, "Object already loaded"},
      {362, "Can't unload controls created at design time"},
      {380, "Invalid property value"},
      {381, "Invalid property array index"},
      {383, "Property is read-only"},
      {424, "Object required"},
      {438, "Object doesn't support this property or method"},
      {457, "This key is already associated with an element of this collection"},
      {32755, "Cancel was selected."},
      {35601, "Element not found"},
  };
  // Looked up with find, so an unknown number gets the general text and adds no entry to the
  // shared table.
  auto it = texts.find(number);
  return it != texts.end() ? it->second : "Application-defined or object-defined error";
}

long FileErrorNumber(int osError, const std::string &path) {
  switch (osError) {
  case ENOENT: {
    // A missing file in an existing folder is "File not found"; a missing folder on the
    // way is "Path not found".
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name such as "a.txt" has an empty parent and gives 53; "x/a.txt" gives 76 when x is
    // not a folder. Passing ec keeps a failed check from throwing: it counts as no folder.
    if (parent.empty() || std::filesystem::is_directory(parent, ec))
      return 53;
    return 76;
  }
  case ENOTDIR:
    return 76;
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
    return 75;
  case EBUSY:
  case ETXTBSY:
    return 70;
  case ENOSPC:
  case EDQUOT:
  case EFBIG:
    return 61;
  case EIO:
    return 57;
  case EMFILE:
  case ENFILE:
    return 67;
  case EEXIST:
    return 58;
  case ENAMETOOLONG:
  case EINVAL:
    return 52;
  case ENODEV:
  case ENXIO:
    return 68;
  default:
    return 75;
  }
}

void RaiseFileError(int osError, const std::string &path, std::string source) {
  // The empty description makes Raise use the standard text, so the path does not appear in the
  // error.
  Raise(FileErrorNumber(osError, path), {}, std::move(source));
}

void ErrObject::Set(const RtError &error) {
  // The strings are copied, so the record stays valid after the exception is destroyed.
  Number = error.Number();
  Description = error.Description();
  Source = error.Source();
}

ErrObject &Err() {
  // The reference is valid only while the calling thread lives.
  thread_local ErrObject err;
  return err;
}

void Raise(long number, std::string description, std::string source) {
  if (description.empty())
    description = StandardDescription(number);
  throw RtError(number, std::move(description), std::move(source));
}

} // namespace vbrt
