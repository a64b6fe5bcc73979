#pragma once
// The MARSSIM parameters of a radionuclide as a project's table of MARSSIM values holds
// them (one row per radionuclide, keyed by its field "Radionuclide"), and one value of a
// row of a MARSSIM analysis table (keyed by "TableIndexer").
#include <string>

namespace dao {
class Database;
}

namespace modMARSSIM {

// The field of the radionuclide's row: its number with ok true; 0 with ok false when the
// value is no number, is missing or the row is not there.
double ReadDCGLw(dao::Database &database, const std::string &radionuclide, const std::string &table,
                 bool &ok);
double ReadLBGR(dao::Database &database, const std::string &radionuclide, const std::string &table, bool &ok);
double ReadSigma(dao::Database &database, const std::string &radionuclide, const std::string &table,
                 bool &ok);
double ReadAreaFactor(dao::Database &database, const std::string &radionuclide, const std::string &table,
                      bool &ok);
double ReadBeta(dao::Database &database, const std::string &radionuclide, const std::string &table, bool &ok);
double ReadAlpha(dao::Database &database, const std::string &radionuclide, const std::string &table,
                 bool &ok);
double ReadDCGLemc(dao::Database &database, const std::string &radionuclide, const std::string &table,
                   bool &ok);

// The value at the 0-based field position of the row whose TableIndexer is the key, with
// the field's name. A Null value says "Value in <field> doesn't have a value.", a text that
// is no number "... doesn't have a numerical value.", a key without a row "The table <table>
// has no row <key>."; each leaves ok false and the value as it was. A table or position that
// cannot be read raises the engine's error.
void RetrieveAnalysisValue(dao::Database &database, const std::string &table, long key, long position,
                           double &value, std::string &fieldName, bool &ok);

} // namespace modMARSSIM
