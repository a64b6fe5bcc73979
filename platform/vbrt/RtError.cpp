#include "platform/vbrt/RtError.h"

#include <map>

namespace vbrt {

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
      {53, "File not found"},
      {55, "File already open"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {75, "Path/File access error"},
      {76, "Path not found"},
      {91, "Object variable or With block variable not set"},
      {94, "Invalid use of Null"},
      {457, "This key is already associated with an element of this collection"},
      {32755, "Cancel was selected."},
  };
  auto it = texts.find(number);
  return it != texts.end() ? it->second : "Application-defined or object-defined error";
}

void Raise(long number, std::string description, std::string source) {
  if (description.empty())
    description = StandardDescription(number);
  throw RtError(number, std::move(description), std::move(source));
}

} // namespace vbrt
