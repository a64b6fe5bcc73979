#pragma once
// What the tests of the stored variography sets share: sets whose every stored member holds
// its own value, field-for-field comparison, the stored field names built from the stored
// format's rules, and a fixture with both tables.
#include "main/core/clsVariographySet.h"
#include "platform/dao/Database.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace variographytest {

constexpr const char *kModels = "Correlation Modeling Table";
constexpr const char *kDirections = "Variography Table";

// A distinct value for every stored member of a set, so a member written to or read from
// another member's field shows.
double Stored(long contaminant, long position, int member);
// A set whose indicator cutoffs are the given values, each stored member given its own
// value: models and directions of the cutoffs in use, the directions of the free positions
// (whose models a read leaves unset). Positions are filled by AddCutoff.
clsVariographySet FilledSet(long contaminant, const std::vector<double> &cutoffs);
// Every stored member of a position, field for field.
void ExpectSamePosition(const clsVariographyCutoff &a, const clsVariographyCutoff &b,
                        const std::string &where);
void ExpectSameSet(const clsVariographySet &a, const clsVariographySet &b, const std::string &what);
// The field names, built from the stored format's rules rather than taken from the code
// under test.
std::vector<std::string> ExpectedModelFields();
std::vector<std::string> ExpectedDirectionFields();

// Tests of the two tables, each on a database of its own.
class VariographySetTablesTest : public projecttest::ProjectTest {
protected:
  // A database holding both tables, without rows.
  std::shared_ptr<dao::Database> Tables(const std::string &name);
  // The file of a database, closed so SQLite reads what was stored.
  std::string Closed(std::shared_ptr<dao::Database> database, const std::string &name);
};

} // namespace variographytest
