#pragma once
// Copies every user table of an Access file (.mdb, .accdb) into a new SQLite database,
// with the layer's description of the fields (data types, sizes) and indexes, so the
// database layer can open the copy in place of the Access file.
#include <string>

namespace dao::mdb {

// Result codes of ConvertAccessFile (also the converter tool's exit codes).
enum ConvertResult : int {
  ConvertOk = 0,
  ConvertFailed = 1,
  ConvertNotAccess = 2,
  ConvertMissing = 3,
  ConvertDamaged = 4,   // tables or rows the file declares could not be read
  ConvertNoSpace = 5,   // the copy could not be written: its disk is full
  ConvertNotWritten = 6 // the copy could not be written: its disk failed
};

// True when the first bytes of the file are those of an Access database.
bool LooksLikeAccessFile(const std::string &path);

int ConvertAccessFile(const std::string &source, const std::string &destination, std::string &message);

} // namespace dao::mdb
