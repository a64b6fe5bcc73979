#pragma once
// The scenario parameter tables the scenario parameter editor lists, each under its table's
// name, in the order the editor offers them.
#include <memory>
#include <string>

#include "risklib/humanhealth/HHCollection.h"
#include "risklib/humanhealth/clsHHScenarioRecordset.h"

namespace dao {
class Recordset;
}

class colHHScenarioParameters : public HHCollection<clsHHScenarioRecordset> {
public:
  // A missing holder is replaced by a new empty one, which is filed and given back.
  const Ptr &Add(Ptr holder, const std::string &key) {
    return HHCollection::Add(holder ? std::move(holder) : std::make_shared<clsHHScenarioRecordset>(), key);
  }
};

// The recordsets the editor was given, in the order it lists them.
struct HHScenarioEditorRecordsets {
  std::shared_ptr<dao::Recordset> FoodIngestion, Residential, Industrial, Agricultural, Recreational,
      Excavation, ResidentialFarming, AgriculturalFarming;
};

// A holder per recordset given (a missing one is left out), keyed by the recordset's name,
// in the order food ingestion, residential, industrial, agricultural, recreational,
// excavation, residential farming, agricultural farming. Two recordsets of one name raise
// 457 (the collection keeps the first).
std::unique_ptr<colHHScenarioParameters>
BuildScenarioParameterCollection(const HHScenarioEditorRecordsets &given);
