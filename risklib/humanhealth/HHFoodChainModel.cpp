#include "risklib/humanhealth/HHFoodChainModel.h"

namespace hhmodel {

double WaterToFoodFactor(double transferCoefficient, double waterIngested, bool radionuclideCarcinogenic) {
  return Guarded([&] {
    return radionuclideCarcinogenic ? Product({transferCoefficient, waterIngested, 0.001})
                                    : Product({transferCoefficient, waterIngested});
  });
}

} // namespace hhmodel
