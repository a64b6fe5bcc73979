/*
 * Every computing operation ends in the same runtime error, raised by one helper, and leaves its
 * result and flag untouched, so a caller has to catch the error rather than test the flag. Prepare
 * is not overridden: it still returns null without an error, and the failure comes with the first
 * computing call.
 */
#include "main/model/estimation/SpatialStatisticsStandIn.h"

#include "platform/vbrt/RtError.h"

namespace estimation {

namespace {
[[noreturn]] void NotAvailable() {
  throw vbrt::RtError(-1, "Local spatial statistics are not available yet.");
}
} // namespace

void SpatialStatisticsStandIn::ReturnLISAMoransI3D(const LISANodes &, std::vector<double> &, bool &) {
  NotAvailable();
}
void SpatialStatisticsStandIn::ReturnLISAGearysC3D(const LISANodes &, std::vector<double> &, bool &) {
  NotAvailable();
}
void SpatialStatisticsStandIn::ReturnRipleysK3D(const LISANodes &, long, const std::vector<bool> &,
                                                std::vector<double> &, bool &) {
  NotAvailable();
}
void SpatialStatisticsStandIn::ReturnLISAMoransIProduct3D(const LISANodes &, const std::vector<double> &,
                                                          std::vector<double> &, bool &) {
  NotAvailable();
}
void SpatialStatisticsStandIn::ReturnLISAGearysCProduct3D(const LISANodes &, const std::vector<double> &,
                                                          std::vector<double> &, bool &) {
  NotAvailable();
}

} // namespace estimation
