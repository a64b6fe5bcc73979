#pragma once
// Stands between the benchmark screening and the result window of one medium for one
// request: it hands the window the benchmark rows, the database, the site data and the
// medium's physical parameters (surface water: water type, hardness, pH; sediment: organic
// carbon), lets the window show itself in one of its three modes and takes the physical
// parameters the analyst confirmed there back.
#include <memory>
#include <string>

#include "risklib/ui/ecological/modBenchmarkRoutines.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

class frmEcoBenchmarkShow;

class EcoBenchmarkPresenter {
public:
  explicit EcoBenchmarkPresenter(long medium) : mMedium(medium) {}

  long Medium() const { return mMedium; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  void setBenchmarkRecordset(std::shared_ptr<dao::Recordset> records) { mRecords = std::move(records); }
  void setSiteStatistics(const modBenchmarkRoutines::SiteStatistics &site) { mSite = site; }
  // Each set passes its range check.
  long WaterType() const { return mWaterType; }
  void setWaterType(long waterType);
  double Hardness() const { return mHardness; }
  void setHardness(double hardness);
  double pH() const { return mPH; }
  void setpH(double pH);
  double OrganicCarbonSediment() const { return mOrganicCarbon; }
  void setOrganicCarbonSediment(double fraction);

  // The medium's result window (frmEcoBenchmarkShowSW, ...SD, ...SO, ...BIO).
  static std::unique_ptr<frmEcoBenchmarkShow> MakeWindow(long medium);
  // Hands everything to the window, shows it in the mode and takes the physical parameters
  // back; the window is unloaded and released.
  void Show(modBenchmarkRoutines::GridKind kind, std::unique_ptr<frmEcoBenchmarkShow> &window,
            const std::string &reportDirectory, const std::string &reportName);

private:
  long mMedium;
  dao::Database *mDatabase = nullptr;
  std::shared_ptr<dao::Recordset> mRecords;
  modBenchmarkRoutines::SiteStatistics mSite;
  long mWaterType = 0;
  double mHardness = 0, mPH = 0, mOrganicCarbon = 0;
};
