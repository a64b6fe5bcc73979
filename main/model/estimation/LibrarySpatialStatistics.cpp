/*
 * Forwards each local indicator to the risk library's Statistics class, spreading the fields of
 * LISANodes into its long argument lists. Prepare makes a library object that the caller hands
 * back through the nodes' prepared pointer; StatisticsOfCall picks it up or supplies one for a
 * single call. The results and the ok flag are left as the library sets them.
 */
#include "main/model/estimation/LibrarySpatialStatistics.h"

#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"

namespace estimation {

namespace {

// The library object of a run.
class RunStatistics : public LISASamples {
public:
  // Methods that change the library object can be called through a const RunStatistics, because
  // constness does not pass through the pointer.
  std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
};

// The run's library object, or one of the call's own when the nodes come without one.
class StatisticsOfCall {
public:
  // The cast gives null both for nodes without a prepared object and for one made by another
  // implementation, such as the k-d tree samples of LocalSpatialStatistics; either way the call
  // uses its own.
  explicit StatisticsOfCall(const LISANodes &n) : mRun(dynamic_cast<const RunStatistics *>(n.prepared)) {
    if (!mRun)
      mRun = &mOwn;
  }
  Statistics *operator->() const { return mRun->statistics.get(); }

private:
  RunStatistics mOwn;
  // Not null after construction. It may point into this very object, so a copy would refer to the
  // original's mOwn.
  const RunStatistics *mRun;
};

// The library's local indicators do not read include flags.
const std::vector<bool> kNoFlags;

} // namespace

// The nodes are not read: the object holds no samples, and every call passes them afresh. The
// caller must keep the returned pointer alive while nodes refer to it.
std::shared_ptr<const LISASamples> LibrarySpatialStatistics::Prepare(const LISANodes &) {
  return std::make_shared<const RunStatistics>();
}

void LibrarySpatialStatistics::ReturnLISAMoransI3D(const LISANodes &n, std::vector<double> &result,
                                                   bool &ok) {
  // The temporary lives until the end of the full statement, so a library object of its own
  // outlasts the call.
  StatisticsOfCall(n)->ReturnLISAMoransI3D(n.x, n.y, n.z, n.values, n.w, n.h, n.depths, n.dx, n.dy, n.x0,
                                           n.y0, kNoFlags, n.searchRadius, result, ok);
}

void LibrarySpatialStatistics::ReturnLISAGearysC3D(const LISANodes &n, std::vector<double> &result,
                                                   bool &ok) {
  StatisticsOfCall(n)->ReturnLISAGearysC3D(n.x, n.y, n.z, n.values, n.w, n.h, n.depths, n.dx, n.dy, n.x0,
                                           n.y0, kNoFlags, n.searchRadius, result, ok);
}

void LibrarySpatialStatistics::ReturnRipleysK3D(const LISANodes &n, long depth,
                                                const std::vector<bool> &allIncludes,
                                                std::vector<double> &result, bool &ok) {
  // Unlike the other indicators this one takes one depth and real include flags, and it passes no
  // sample values.
  StatisticsOfCall(n)->ReturnRipleysK3D(n.x, n.y, n.z, n.w, n.h, n.depths, depth, n.dx, n.dy, n.x0, n.y0,
                                        allIncludes, n.searchRadius, result, ok);
}

void LibrarySpatialStatistics::ReturnLISAMoransIProduct3D(const LISANodes &n,
                                                          const std::vector<double> &estimates,
                                                          std::vector<double> &result, bool &ok) {
  // The estimates go between the node counts and the depths.
  StatisticsOfCall(n)->ReturnLISAMoransIProduct3D(n.x, n.y, n.z, n.values, n.w, n.h, estimates, n.depths,
                                                  n.dx, n.dy, n.x0, n.y0, kNoFlags, n.searchRadius, result,
                                                  ok);
}

void LibrarySpatialStatistics::ReturnLISAGearysCProduct3D(const LISANodes &n,
                                                          const std::vector<double> &estimates,
                                                          std::vector<double> &result, bool &ok) {
  StatisticsOfCall(n)->ReturnLISAGearysCProduct3D(n.x, n.y, n.z, n.values, n.w, n.h, estimates, n.depths,
                                                  n.dx, n.dy, n.x0, n.y0, kNoFlags, n.searchRadius, result,
                                                  ok);
}

} // namespace estimation
