/*
 * Carries one medium's screening data into a result window and the confirmed physical parameters
 * back out. The setters store what the range checks of modMath return, and Show then passes on the
 * values that matter for the medium, runs the window in the requested mode and reads them back.
 * The caller makes the window with MakeWindow and may adjust it before giving it to Show, which
 * uses it up.
 */
#include "risklib/ui/ecological/EcoBenchmarkPresenter.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/forms/FormsToolBar.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/modMath.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowBIO.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSD.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSO.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSW.h"

namespace {

// The codes are not consecutive: MakeWindow has no window for 3 and answers null.
constexpr long kSurfaceWater = 1, kSoil = 2, kSediment = 4, kBiota = 5;

} // namespace

void EcoBenchmarkPresenter::setWaterType(long waterType) {
  mWaterType = modMath::CheckWaterType(static_cast<std::int32_t>(waterType));
}
void EcoBenchmarkPresenter::setHardness(double hardness) {
  mHardness = modMath::CheckHardness(hardness);
}
void EcoBenchmarkPresenter::setpH(double pH) {
  mPH = modMath::CheckPH(pH);
}
void EcoBenchmarkPresenter::setOrganicCarbonSediment(double fraction) {
  mOrganicCarbon = modMath::CheckOrganicCarbon(fraction);
}

std::unique_ptr<frmEcoBenchmarkShow> EcoBenchmarkPresenter::MakeWindow(long medium) {
  switch (medium) {
  case kSurfaceWater:
    return std::make_unique<frmEcoBenchmarkShowSW>();
  case kSoil:
    return std::make_unique<frmEcoBenchmarkShowSO>();
  case kSediment:
    return std::make_unique<frmEcoBenchmarkShowSD>();
  case kBiota:
    return std::make_unique<frmEcoBenchmarkShowBIO>();
  default:
    return nullptr;
  }
}

void EcoBenchmarkPresenter::Show(modBenchmarkRoutines::GridKind kind,
                                 std::unique_ptr<frmEcoBenchmarkShow> &window,
                                 const std::string &reportDirectory, const std::string &reportName) {
  // A null window, as MakeWindow gives for an unknown medium, makes the whole request do nothing.
  if (!window)
    return;
  frmEcoBenchmarkShow &w = *window;
  w.setTheRecordSet(mRecords);
  if (mDatabase)
    w.setDatabase(*mDatabase);
  // Browsing keeps the analytes the caller gave the window.
  if (mSite.selectedAnalytes.size() > 1)
    w.setSiteStatistics(mSite);
  if (mMedium == kSurfaceWater) {
    w.setHardness(mHardness);
    w.setpH(mPH);
    w.setWaterType(mWaterType);
    // The window is loaded before its text boxes and option buttons are written to.
    w.EnsureLoaded();
    w.txtHardness->setText(QString::fromStdString(vbrt::GeneralNumber(mHardness)));
    w.txtpH->setText(QString::fromStdString(vbrt::GeneralNumber(mPH)));
    // Water type 1 checks option 1; any other value checks option 0.
    w.optTotalDissolved[mWaterType == 1 ? 1 : 0]->setChecked(true);
  } else if (mMedium == kSediment) {
    w.setOrganicCarbonSediment(mOrganicCarbon);
  }
  w.EnsureLoaded();
  // Without a report name there is no report to add to, so the button is disabled.
  w.Toolbar1->Button("AddToReport")->setEnabled(!reportName.empty());
  switch (kind) {
  case modBenchmarkRoutines::GridKind::Values:
    w.ShowTheBenchmarks(reportDirectory, reportName);
    break;
  case modBenchmarkRoutines::GridKind::Ratios:
    w.ShowTheRatios(reportDirectory, reportName);
    break;
  case modBenchmarkRoutines::GridKind::Screens:
    w.ShowTheScreens(reportDirectory, reportName);
    break;
  }
  // The values are fetched while the window still exists; the next lines unload and destroy it.
  // Soil and biota have no parameters to take back.
  if (mMedium == kSurfaceWater) {
    mHardness = w.Hardness();
    mPH = w.pH();
    mWaterType = w.WaterType();
  } else if (mMedium == kSediment) {
    mOrganicCarbon = w.OrganicCarbonSediment();
  }
  w.Unload();
  // The caller's pointer is null from here on, so a further Show needs a new window from
  // MakeWindow.
  window.reset();
}
