// The toxicological profiles of "Chemical Parameters" and the marks of the included pathways.
#include "platform/dao/Recordset.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace modHHRiskFunctions {

namespace {

// The first value column of "Chemical Parameters" (0-based): after the five texts.
constexpr int kFirstValueField = 5;

std::string TextOf(const dao::Value &value) {
  return value.IsNull() ? std::string() : value.AsString();
}

double NumberOrZero(const dao::Value &value) {
  if (value.IsNull())
    return 0;
  if (const std::string *text = value.TextIf())
    return vbrt::DecimalNumber(*text).value_or(0);
  return value.AsDouble();
}

} // namespace

long SoilKindOfMedia(long mediaId) {
  return mediaId == 2 ? 1 : mediaId == 4 ? 2 : 0;
}

long WaterKindOfMedia(long mediaId) {
  return mediaId == 1 ? 1 : mediaId == 3 ? 2 : 0;
}

bool IsSoilMedia(long mediaId) {
  return SoilKindOfMedia(mediaId) != 0;
}

bool IsWaterMedia(long mediaId) {
  return WaterKindOfMedia(mediaId) != 0;
}

void FillProfileFromRecord(clsHHToxicologicalProfile &profile, const dao::Recordset &records) {
  if (records("Names").IsNull())
    return;
  profile.SetName(TextOf(records("Names")));
  profile.SetCAS(TextOf(records("CAS")));
  profile.SetAnatype(TextOf(records("ANATYPE")));
  profile.SetVolatileOrganicString(TextOf(records("VOL_ORG")));
  profile.SetHealthType(TextOf(records("Type")));
  vbrt::Array<double> values(0, clsHHToxicologicalProfile::kValueCount);
  for (long i = 1; i <= clsHHToxicologicalProfile::kValueCount; ++i)
    values(i) = NumberOrZero(records.Fields(static_cast<int>(i) + kFirstValueField - 1).Value());
  profile.BuildToxicologicalInformationFromArray(values);
}

void LoadToxicologicalProfiles(std::shared_ptr<colHHToxicologicalProfiles> &profiles,
                               dao::Recordset &records) {
  profiles = std::make_shared<colHHToxicologicalProfiles>();
  if (records.Bof() && records.Eof())
    return;
  records.MoveLast();
  for (records.MoveFirst(); !records.Eof(); records.MoveNext()) {
    auto profile = std::make_shared<clsHHToxicologicalProfile>();
    FillProfileFromRecord(*profile, records);
    profile->Key = records("TableIndexer").AsString();
    profiles->Add(profile, profile->Key);
  }
}

void SetAllProfilesIncluded(colHHToxicologicalProfiles &profiles, bool flag) {
  for (const auto &profile : profiles)
    profile->Included = flag;
}

void MarkIncludedPathways(colHHRiskFunctions &models, const std::vector<long> &componentPathways,
                          long &scenarioId, long mediaId, long pathwayId) {
  for (const auto &model : models)
    model->Included = false;
  if (scenarioId == 0)
    scenarioId = 1;
  auto mark = [&](long code) {
    const std::string key = PathwayModelKey(mediaId, scenarioId, code);
    if (code >= 1 && code <= 8 && models.Contains(key))
      models.Item(key)->Included = true;
  };
  if (componentPathways.empty()) {
    mark(pathwayId);
    return;
  }
  for (long code : componentPathways)
    mark(code);
}

} // namespace modHHRiskFunctions
