#pragma once
// The rose diagram until the geostatistics set-up draws it: nothing is drawn and the error
// record says the rose diagram is not available yet.
#include "main/model/RoseDiagram.h"

namespace model {

class RoseDiagramStandIn : public RoseDiagram {
public:
  void DrawRoseDiagram(forms::Canvas &target, QObject *angleLabel, clsErrorReport &errorReport,
                       const std::vector<std::vector<double>> &roseValues) override;
};

} // namespace model
