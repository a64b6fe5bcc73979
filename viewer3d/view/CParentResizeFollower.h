#pragma once
// Repaints the 3D picture once after the window around it was maximised or restored, or
// once at the end of a drag-resize (when the sizes stop coming for a moment), instead of
// on every step of the drag. The window's own resize handling is left alone.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

namespace oxel {

class CParentResizeFollower : public QObject {
public:
  static constexpr int kSettleMilliseconds = 150;

  CParentResizeFollower(QWidget *window, std::function<void()> repaintAfterResize);
  ~CParentResizeFollower() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QPointer<QWidget> mWindow;
  std::function<void()> mRepaint;
  QTimer mSettled;
};

} // namespace oxel
