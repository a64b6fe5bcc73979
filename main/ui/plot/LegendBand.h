#pragma once
// The colour band of the legend manager: paints a legend's palette (continuous, grayscale)
// or its categories, with the lines of its colour stops, and tells the manager where the
// analyst presses, drags and releases as the fraction of the band height from its top.
#include <QWidget>
#include <memory>

class clsLegend;

class LegendBand : public QWidget {
  Q_OBJECT
public:
  explicit LegendBand(QWidget *parent = nullptr);
  void setLegend(std::shared_ptr<clsLegend> legend);
  // Whether the stop lines are drawn (continuous and grayscale legends).
  void setLinesShown(bool shown);
  // The stop line drawn white (the one being dragged); 0 for none.
  void setWhiteLine(long line);
  // The fraction of the band height from the top edge at a height in pixels.
  double FractionAt(int y) const;

signals:
  // button: 1 left, 2 right, 4 middle, as the band's handlers take them.
  void Pressed(int button, double d);
  void Moved(double d);
  void Released(double d);
  void DeletePressed();

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void PaintPalette(class QPainter &painter);
  void PaintCategories(class QPainter &painter);
  void PaintLines(class QPainter &painter);

  std::shared_ptr<clsLegend> mLegend;
  bool mLinesShown = false;
  long mWhiteLine = 0;
};
