/*
 * Reads single MARSSIM values from a project database. The seven Read functions differ only in the
 * field they name and share Lookup, which finds the row by radionuclide; RetrieveAnalysisValue
 * finds its row by key and its field by position instead. The module keeps no state, so the calls
 * may come in any order.
 */
#include "risklib/marssim/modMARSSIM.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"

namespace modMARSSIM {

namespace {

// Fixes the key field for all the readers, so a table passed to them must have a field called
// "Radionuclide". Callers must test ok, because a returned 0 may also be a stored value.
double Lookup(dao::Database &database, const std::string &radionuclide, const std::string &table,
              const std::string &field, bool &ok) {
  return modDatabaseRoutines::LookupEcoValue(database, table, "Radionuclide", radionuclide, field, ok);
}

} // namespace

double ReadDCGLw(dao::Database &database, const std::string &radionuclide, const std::string &table,
                 bool &ok) {
  return Lookup(database, radionuclide, table, "DCGLw", ok);
}
double ReadLBGR(dao::Database &database, const std::string &radionuclide, const std::string &table,
                bool &ok) {
  return Lookup(database, radionuclide, table, "LBGR", ok);
}
double ReadSigma(dao::Database &database, const std::string &radionuclide, const std::string &table,
                 bool &ok) {
  return Lookup(database, radionuclide, table, "Sigma", ok);
}
// The field is called "AF" in the table.
double ReadAreaFactor(dao::Database &database, const std::string &radionuclide, const std::string &table,
                      bool &ok) {
  return Lookup(database, radionuclide, table, "AF", ok);
}
double ReadBeta(dao::Database &database, const std::string &radionuclide, const std::string &table,
                bool &ok) {
  return Lookup(database, radionuclide, table, "Beta", ok);
}
double ReadAlpha(dao::Database &database, const std::string &radionuclide, const std::string &table,
                 bool &ok) {
  return Lookup(database, radionuclide, table, "Alpha", ok);
}
double ReadDCGLemc(dao::Database &database, const std::string &radionuclide, const std::string &table,
                   bool &ok) {
  return Lookup(database, radionuclide, table, "DCGLemc", ok);
}

void RetrieveAnalysisValue(dao::Database &database, const std::string &table, long key, long position,
                           double &value, std::string &fieldName, bool &ok) {
  // The namespace must be written out: the bare name would mean this function, which would then
  // call itself without end.
  modDatabaseRoutines::RetrieveAnalysisValue(database, table, key, position, value, fieldName, ok);
}

} // namespace modMARSSIM
