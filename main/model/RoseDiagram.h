#pragma once
// The rose diagram of the variography step as the picture set-ups ask for it: the rose
// values drawn on a target whose scale holds the unit circle, with its legend, the angle
// label updated. A failure goes to the error record. The program's drawer is
// ProgramRoseDiagram.
#include <functional>
#include <string>
#include <vector>

class clsErrorReport;
namespace forms {
class Canvas;
}

namespace model {

// What the window around the target offers the drawing: whether the target is the printer
// (then nothing is repainted), the angle label's text and the repaint of target and label
// while the rose grows. Either call may be empty.
struct RoseDiagramWindow {
  bool printer = false;
  std::function<void(const std::string &)> showAngle;
  std::function<void()> repaint;
};

class RoseDiagram {
public:
  virtual ~RoseDiagram() = default;
  virtual void DrawRoseDiagram(forms::Canvas &target, const RoseDiagramWindow &window,
                               clsErrorReport &errorReport,
                               const std::vector<std::vector<double>> &roseValues) = 0;
};

} // namespace model
