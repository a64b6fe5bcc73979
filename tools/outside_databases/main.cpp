// Writes the outside database templates and worked examples KOVA ships into its data folder,
// each from its SQL text with SQLite alone.
#include <cstdio>

#include "tools/outside_databases/OutsideDatabaseFiles.h"

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gen_outside_databases <sql folder> <data folder>\n");
    return 2;
  }
  for (const outsidefiles::ShippedFile &file : outsidefiles::ShippedFiles()) {
    std::string error;
    if (!outsidefiles::Build(argv[1], file, std::string(argv[2]) + "/" + file.name, error)) {
      std::fprintf(stderr, "gen_outside_databases: %s: %s\n", file.name.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
