#pragma once
// The rose diagram as the running program draws it: the rose drawing on the set-up's
// target, the plot window's angle label told the azimuth drawn last, and the target and
// the label repainted at once while the rose grows (never on the printer).
#include "main/model/RoseDiagram.h"

namespace model {

class ProgramRoseDiagram : public RoseDiagram {
public:
  void DrawRoseDiagram(forms::Canvas &target, const RoseDiagramWindow &window, clsErrorReport &errorReport,
                       const std::vector<std::vector<double>> &roseValues) override;
};

} // namespace model
