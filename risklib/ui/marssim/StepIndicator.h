#pragma once
// The round marker beside a step of the MARSSIM survey design window: a filled circle
// whose colour tells a step done (green), the current step (yellow) and a step to come
// (red).
#include <QColor>
#include <QWidget>

class StepIndicator : public QWidget {
public:
  explicit StepIndicator(QWidget *parent = nullptr) : QWidget(parent) {}
  QColor FillColor() const { return mFill; }
  void SetFillColor(const QColor &color);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor mFill = Qt::red;
};
