#pragma once
// One control that the command state rules address: a menu item, a menu (through its
// action), a tool bar button, a combo box or a window. Setting a property of a control that
// has gone is skipped; reading back gives the control's own setting, not the state Qt
// derives from a disabled or hidden parent.
#include <QPointer>
#include <optional>

class QAction;
class QString;
class QWidget;

namespace commandstate {

enum class Property { Enabled, Visible };

class ControlRef {
public:
  ControlRef() = default;
  explicit ControlRef(QAction *action);
  explicit ControlRef(QWidget *widget);

  bool Exists() const;
  // Sets the property; false when the control is gone.
  bool Set(Property property, bool value) const;
  // The control's own Enabled or Visible setting; empty when the control is gone. A hidden
  // menu item reports itself disabled (Qt keeps its Enabled apart until it is shown); the
  // rules read back only items and buttons that are never hidden.
  std::optional<bool> Own(Property property) const;
  // Sets a menu item's caption; false for a control without one.
  bool SetCaption(const QString &caption) const;

private:
  QPointer<QAction> mAction;
  QPointer<QWidget> mWidget;
};

} // namespace commandstate
