#pragma once
// What the fields of a title template are filled from: the title being expanded and the
// sources of the current analysis. A source the picture's titles do not use is left empty
// (no object, an empty text, zero).
#include <memory>
#include <string>

class clsAnalysisTypes;
class clsEcologicalRiskParameters;
class clsGeospatialParameters;
class clsMediaData;
class clsRiskParameters;
class colLayer;

struct TitleFieldSources {
  long titleKind = 6; // 1 x axis, 2 y axis, 7 z axis, 6 a main title
  long pictureContent = 0;
  bool keepLayerValue = false;
  std::string analyteName, casNumber;
  std::shared_ptr<clsMediaData> media;
  std::shared_ptr<colLayer> layers;
  std::shared_ptr<clsGeospatialParameters> estimation;
  std::string xColumnName, yColumnName, zColumnName;
  long sampleSchemeId = 0;
  std::shared_ptr<clsAnalysisTypes> analysisTypes;
  long decisionScale = 0; // 1 block, 2 site
  std::shared_ptr<clsRiskParameters> humanHealthRisk;
  std::shared_ptr<clsEcologicalRiskParameters> ecologicalRisk;
  double indicatorCutoff = 0;
  std::string customCriteriaName;
  double customCriteriaValue = 0;
};
