#pragma once
// A food chain from a contaminated medium to a food (beef or milk from soil or from water):
// it computes no intake itself. It holds the one consumption model of its food, whose terms
// are food concentrations, and divides them by its own transfer factor (the food
// concentration per unit medium concentration), which serves as both its denominators.
// Without a consumption model every calculation gives 0 and the report tables raise 91.
#include <memory>

#include "risklib/humanhealth/HHPathwayModel.h"

namespace hhmodel {
// The food concentration per unit water concentration of cattle that drink the water:
// Fb x Qw, and for a radionuclide's carcinogenic factor Fb x Qw x 0.001 (pCi/L to pCi/g).
double WaterToFoodFactor(double transferCoefficient, double waterIngested, bool radionuclideCarcinogenic);
} // namespace hhmodel

template <class Consumption> class HHFoodChainModel : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  // The consumption model is shared with every food chain of its food, not copied.
  const std::shared_ptr<Consumption> &InnerModel() const { return mInner; }
  void SetInnerModel(std::shared_ptr<Consumption> inner) { mInner = std::move(inner); }

  virtual double NonCarcinogenicDenominatorTerm() const = 0;

  // The consumption model's term / the carcinogenic transfer factor.
  double CarcinogenicTerm() const override {
    return hhmodel::Guarded([&] {
      const double factor = CarcinogenicDenominatorTerm();
      return hhmodel::Quotient(Inner().CarcinogenicTerm(), factor);
    });
  }

protected:
  explicit HHFoodChainModel(std::string title) : HHPathwayModel(std::move(title)) {}

  // The consumption model's term of the age group / the noncarcinogenic transfer factor.
  double NoncarcinogenicTermForAge(long &age) const override {
    return hhmodel::Guarded([&] {
      const double factor = NonCarcinogenicDenominatorTerm();
      return hhmodel::Quotient(Inner().NoncarcinogenicTerm(age), factor);
    });
  }
  const Consumption &Inner() const {
    if (!mInner)
      vbrt::Raise(91);
    return *mInner;
  }
  // The consumption model's table followed by this model's own rows.
  void ExtendScenarioTable(HHAttributeTable &table, std::initializer_list<hhmodel::AttributeRow> rows) const {
    HHAttributeTable inner;
    Inner().SetParameterAttributes(inner);
    hhmodel::ExtendAttributeTable(inner, table, rows);
  }
  void ExtendToxicologicalTable(HHAttributeTable &table,
                                std::initializer_list<hhmodel::AttributeRow> rows) const {
    HHAttributeTable inner;
    Inner().SetToxicologicalParameterAttributes(inner);
    hhmodel::ExtendAttributeTable(inner, table, rows);
  }

private:
  std::shared_ptr<Consumption> mInner;
};
