#pragma once
// A tool bar whose buttons are addressed by their key ("PrintTool", "AddToReport" ...):
// a button's action carries the key as its objectName. Check buttons and buttons of an
// exclusive group can be pressed or released from code without running their command;
// ButtonClick(key) comes only from the person's clicks.
#include <QToolBar>
#include <map>

class QActionGroup;

namespace forms {

class FormsToolBar : public QToolBar {
  Q_OBJECT
public:
  enum class ButtonStyle { Default, Check, ButtonGroup, Separator };

  explicit FormsToolBar(QWidget *parent = nullptr);

  // Adds a button; ButtonGroup buttons with the same group name are exclusive.
  QAction *AddButton(const QString &key, const QString &caption, ButtonStyle style = ButtonStyle::Default,
                     const QString &group = {}, const QIcon &icon = {});
  // The button of a key; raises 35601 ("Element not found") for an unknown key.
  QAction *Button(const QString &key) const;
  bool HasButton(const QString &key) const;
  // Pressed state of a check or group button, set without running the command.
  bool Pressed(const QString &key) const;
  void SetPressed(const QString &key, bool pressed);

signals:
  void ButtonClick(const QString &key);

private:
  std::map<QString, QActionGroup *> mGroups;
};

} // namespace forms
