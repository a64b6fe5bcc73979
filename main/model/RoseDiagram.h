#pragma once
// The rose diagram of the variography step as the picture set-ups ask for it: the rose
// values drawn on a target whose scale holds the unit circle, with its legend, the angle
// label updated. A failure goes to the error record. The program's drawer is the default;
// tests install their own.
#include <vector>

class QObject;
class clsErrorReport;
namespace forms {
class Canvas;
}

namespace model {

class RoseDiagram {
public:
  virtual ~RoseDiagram() = default;
  virtual void DrawRoseDiagram(forms::Canvas &target, QObject *angleLabel, clsErrorReport &errorReport,
                               const std::vector<std::vector<double>> &roseValues) = 0;
};

// The drawer in use; never null.
RoseDiagram &CurrentRoseDiagram();
// Installs a drawer (nullptr restores the default); gives the previous one.
RoseDiagram *SetRoseDiagram(RoseDiagram *drawer);

} // namespace model
