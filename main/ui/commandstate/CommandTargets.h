#pragma once
// How the command state rules find the controls they set: by name, on the window the
// rules run for. A name the window does not have gives no control, and its rules are
// skipped.
#include <QString>
#include <vector>

#include "main/ui/commandstate/ControlRef.h"

namespace commandstate {

// The name under which every button of the main tool bar is found, by position.
inline const QString kEveryToolBarButton = QStringLiteral("TheMainToolBar.Buttons");

class CommandTargets {
public:
  virtual ~CommandTargets() = default;
  // The controls of a name: one for a single control, every member (from index 0) for a
  // control array, every button for kEveryToolBarButton; none when there is no such control.
  virtual std::vector<ControlRef> Controls(const QString &name) = 0;
};

} // namespace commandstate
