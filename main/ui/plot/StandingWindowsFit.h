#pragma once
// Keeps the standing windows of the main window (the step panel, the step forms and the plot
// window, which stand at the top of its work area) as tall as the work area when the main
// window is resized, and the plot window reaching its right edge, so the picture and its
// legend stay in view. Whatever still does not fit can be reached with the work area's
// scroll bars.
#include <QObject>

class QMdiArea;

class StandingWindowsFit : public QObject {
public:
  // Follows the area's size from now on; the area owns the follower.
  static void Follow(QMdiArea &area);
  // Fits the standing windows to the area as it is now.
  static void Fit(QMdiArea &area);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  explicit StandingWindowsFit(QMdiArea &area);
  QMdiArea &mArea;
};
