#pragma once
// The outside databases KOVA ships in its data folder: an empty template of each database the
// set-ups read, under the default name its set-up page shows, and a worked example beside it.
// Each file is built from SQL text (sql/<name>.sql, an example after its template's text) with
// SQLite alone, so the files are what any SQLite tool would make of that text.
#include <string>
#include <vector>

namespace outsidefiles {

struct ShippedFile {
  std::string name;             // "ToxicologicalProfiles-Example.mdb"
  std::vector<std::string> sql; // the SQL files that build it, in order ("ToxicologicalProfiles.sql", ...)
};
const std::vector<ShippedFile> &ShippedFiles();

// Builds `output` from the file's SQL (in one transaction) into a new file beside it, which
// then replaces `output`; false with the reason in `error`, `output` as it was.
bool Build(const std::string &sqlFolder, const ShippedFile &file, const std::string &output,
           std::string &error);

} // namespace outsidefiles
