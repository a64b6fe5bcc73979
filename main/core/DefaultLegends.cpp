#include "main/core/DefaultLegends.h"

#include "main/core/clsLegend.h"

namespace frmNumberFormat {

void CreateDefaultLegends(std::vector<std::string> &legendKeys, std::shared_ptr<colLegends> &legends) {
  legendKeys.assign(62, std::string());
  for (size_t i = 1; i <= 61; ++i)
    legendKeys[i] = "Default Color";
  legends = std::make_shared<colLegends>();
  for (const char *name : {"Default Color", "Default Grayscale", "Default Categorical", "Zida Scale"}) {
    auto legend = std::make_shared<clsLegend>();
    legend->setName(name);
    legends->Add(legend);
  }
}

} // namespace frmNumberFormat
