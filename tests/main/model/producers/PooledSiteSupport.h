#pragma once
// A pooled entry over 6 x 5 unit blocks of medium 2 with its two contaminants, Lead (4)
// and Zinc (9), each with its own estimation settings reaching every block, in a scratch
// project named for the running test; the modelling core is a fake for its lifetime.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/model/producers/PooledRiskMap.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

namespace pooledtest {

constexpr long kNx = 6, kNy = 5, kBlocks = kNx * kNy;

class PooledSite {
public:
  explicit PooledSite(const std::string &projectPrefix)
      : pooled(estimationtest::MakeSettings(2, kNx, kNy)), lead(estimationtest::MakeSettings(2, kNx, kNy)),
        zinc(estimationtest::MakeSettings(2, kNx, kNy)) {
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/" + projectPrefix +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
    auto boundary = std::make_shared<clsDataSpatialExtent>();
    boundary->setEastingMaximum(kNx);
    boundary->setNorthingMaximum(kNy);
    pooled->Layers()->setSiteBoundary(boundary);
    estimationtest::SetWideSearch(*lead);
    estimationtest::SetWideSearch(*zinc);
    media.setMediaId(2);
  }
  ~PooledSite() { model::SetModellingCore(previousCore); }

  // The pooled risk request over both contaminants with these factors, their samples
  // taken from `samples`.
  producers::PooledRiskRequest SiteRequest(double leadFactor, double zincFactor) {
    producers::PooledRiskRequest request{kova::CurrentSession(), *db, *pooled, *pooled->Layers(), media};
    request.contaminants = {{4, "Lead", lead.get(), nullptr, false, leadFactor},
                            {9, "Zinc", zinc.get(), nullptr, false, zincFactor}};
    request.retrieve = [this](long c, estimation::SampleArrays &s, bool &spread) {
      s = samples.at(c);
      spread = false;
    };
    request.contaminantsOfMedium = {{0}, {0}, {0, 4, 9}};
    return request;
  }

  ModellingCoreFake core;
  model::ModellingCore *previousCore = model::SetModellingCore(&core);
  std::shared_ptr<dao::Database> db;
  std::shared_ptr<clsGeospatialParameters> pooled, lead, zinc;
  clsMediaData media;
  std::map<long, estimation::SampleArrays> samples;
};

} // namespace pooledtest
