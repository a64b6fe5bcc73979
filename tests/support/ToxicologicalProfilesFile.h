#pragma once
// A toxicological profiles database as the analyst hands it to the relink and the single
// match, made through the database layer (so it may carry the ".mdb" name): the table
// "ToxicologicalProfiles" with "Names", "CAS", "ANATYPE", "VOL_ORG", "Type" (Text), the 34
// values (Double) and "TableIndexer" (Long, primary index "TableIndexer") last.
#include <optional>
#include <string>
#include <vector>

namespace kova::test {

struct ProfileRow {
  long key;
  std::optional<std::string> name, cas, anatype, volatileOrganic, type;
};

// Benzene 71432 (1), Chromium III 7440473 (2), Chromium VI 7440473 (3), Lead 7439921 (4),
// 4,4'-DDT 50293 (5), Uranium-238 without CAS (6), Arsenic 7440382 (7).
std::vector<ProfileRow> StandardProfiles();

struct ProfileLayout {
  bool withCas = true;
  bool withNames = true;
  // A Text field "Extra" at position 5, before the values.
  bool extraFieldAtFive = false;
};

// The standard layout with one of its flags set otherwise.
inline ProfileLayout Layout(bool ProfileLayout::*flag, bool value) {
  ProfileLayout layout;
  layout.*flag = value;
  return layout;
}

// Value k (1 .. 34) of the profile with key r: r + k / 100, except Null for every k that is
// a multiple of 5, and 1E-05 for k = 1 of row 3.
std::optional<double> ProfileValue(long key, int k);

// Writes the file (a new one at `path`) and closes it.
void WriteToxicologicalFile(const std::string &path, const std::vector<ProfileRow> &rows,
                            const ProfileLayout &layout = {});

} // namespace kova::test
