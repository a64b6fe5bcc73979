/*
 * Builds one locked design in the current session and hands it back, so a project with a layer
 * design must be open first.
 */
#include "tests/main/ui/MARSSIMDesignTestSupport.h"

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"

namespace marssimtest {

std::shared_ptr<clsMARSSIMSampleDesign> AddTheLockedSurveyDesign() {
  auto design = std::make_shared<clsMARSSIMSampleDesign>();
  design->setName("Unit A");
  design->setMARSSIMDesignWasLocked(true);
  design->setRemindUserMARSSIMDesignWasLocked(true);
  design->setLayerDesign(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign());
  // The class counts from 0: the analysis window titles this one Class II.
  design->setClass(1);
  design->setDCGL(10);
  design->setDCGLemc(20);
  design->setLBGR(5);
  design->setSigma(2.5);
  design->setAlpha(0.05);
  design->setBeta(0.05);
  design->setOriginalNumberOfSamples(14);
  auto unit = std::make_shared<clsDataSpatialExtent>();
  unit->setEastingMinimum(0);
  unit->setEastingMaximum(10);
  unit->setNorthingMinimum(0);
  unit->setNorthingMaximum(10);
  design->setSiteBoundaries(unit);
  kova::CurrentSession().Records().marssimSampleDesigns->Add("Unit A", design);
  kova::CurrentSession().Records().marssimSampleDesign = design;
  // No statistical test is chosen here; a test sets it through the returned pointer before running
  // the analysis.
  return design;
}

} // namespace marssimtest
