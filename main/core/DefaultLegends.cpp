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
    if (std::string(name) == "Default Grayscale")
      legend->MakeADefaultGrayscale();
    legend->setKey(name);
    legends->Add(legend, legend->Key());
  }
}

} // namespace frmNumberFormat
