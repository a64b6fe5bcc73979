// mdb2sqlite <access file> <new sqlite file>
// Exit codes: 0 done, 1 failed, 2 not an Access database, 3 source unreadable, 4 damaged (tables
// or rows the file declares could not be read), 5 the copy's disk is full, 6 the copy could not be
// written (a disk error), 64 usage.
#include "platform/dao/backends/mdb/MdbConverter.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mdb2sqlite <access file> <new sqlite file>\n");
    return 64;
  }
  std::string message;
  int rc = dao::mdb::ConvertFailed;
  try {
    rc = dao::mdb::ConvertAccessFile(argv[1], argv[2], message);
  } catch (...) {
    // Whatever a damaged file provokes ends as a failed conversion, never an abort.
    message = "the file could not be read";
  }
  if (rc != dao::mdb::ConvertOk)
    std::fprintf(stderr, "mdb2sqlite: %s\n", message.c_str());
  return rc;
}
