#pragma once
// A shape, line or label laid over a picture box, placed in the box's user units, so it
// follows the drawing when the scale changes (the reference circle, the rubber band,
// the label shown at a point). Drawn above the persistent drawing, never into it.
#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>

namespace forms {

class PictureBoxOverlay : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Kind READ Kind WRITE SetKind)
  Q_PROPERTY(double Left READ Left WRITE SetLeft)
  Q_PROPERTY(double Top READ Top WRITE SetTop)
  Q_PROPERTY(double Width READ Width WRITE SetWidth)
  Q_PROPERTY(double Height READ Height WRITE SetHeight)
  Q_PROPERTY(double X1 READ X1 WRITE SetX1)
  Q_PROPERTY(double Y1 READ Y1 WRITE SetY1)
  Q_PROPERTY(double X2 READ X2 WRITE SetX2)
  Q_PROPERTY(double Y2 READ Y2 WRITE SetY2)
  Q_PROPERTY(qlonglong BorderColor READ BorderColor WRITE SetBorderColor)
  Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
  Q_PROPERTY(qlonglong FillColor READ FillColor WRITE SetFillColor)
  Q_PROPERTY(int FillStyle READ FillStyle WRITE SetFillStyle)
  Q_PROPERTY(qlonglong BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(int BackStyle READ BackStyle WRITE SetBackStyle)
  Q_PROPERTY(qlonglong ForeColor READ ForeColor WRITE SetForeColor)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
public:
  // Shapes as numbered by the shape control, then a line and a label.
  enum KindValue : int {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5,
    LineKind = 10,
    LabelKind = 11,
  };

  explicit PictureBoxOverlay(QObject *parent = nullptr) : QObject(parent) {}

  int Kind() const { return mKind; }
  void SetKind(int v) { set(mKind, v); }
  // Shapes and labels: the box in user units.
  double Left() const { return mLeft; }
  double Top() const { return mTop; }
  double Width() const { return mWidth; }
  double Height() const { return mHeight; }
  void SetLeft(double v) { set(mLeft, v); }
  void SetTop(double v) { set(mTop, v); }
  void SetWidth(double v) { set(mWidth, v); }
  void SetHeight(double v) { set(mHeight, v); }
  void Move(double left, double top, double width, double height);
  // Lines: the end points in user units.
  double X1() const { return mX1; }
  double Y1() const { return mY1; }
  double X2() const { return mX2; }
  double Y2() const { return mY2; }
  void SetX1(double v) { set(mX1, v); }
  void SetY1(double v) { set(mY1, v); }
  void SetX2(double v) { set(mX2, v); }
  void SetY2(double v) { set(mY2, v); }
  // Colours as &HBBGGRR; styles as the draw and fill styles of the canvas
  // (BorderStyle 0 = transparent, 1 = solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot,
  // 6 inside solid); BackStyle 0 = transparent, 1 = opaque.
  qlonglong BorderColor() const { return mBorderColor; }
  void SetBorderColor(qlonglong v) { set(mBorderColor, v); }
  int BorderStyle() const { return mBorderStyle; }
  void SetBorderStyle(int v) { set(mBorderStyle, v); }
  int BorderWidth() const { return mBorderWidth; }
  void SetBorderWidth(int v) { set(mBorderWidth, v); }
  qlonglong FillColor() const { return mFillColor; }
  void SetFillColor(qlonglong v) { set(mFillColor, v); }
  int FillStyle() const { return mFillStyle; }
  void SetFillStyle(int v) { set(mFillStyle, v); }
  qlonglong BackColor() const { return mBackColor; }
  void SetBackColor(qlonglong v) { set(mBackColor, v); }
  int BackStyle() const { return mBackStyle; }
  void SetBackStyle(int v) { set(mBackStyle, v); }
  qlonglong ForeColor() const { return mForeColor; }
  void SetForeColor(qlonglong v) { set(mForeColor, v); }
  QString Caption() const { return mCaption; }
  void SetCaption(const QString &v) { set(mCaption, v); }
  bool Visible() const { return mVisible; }
  void SetVisible(bool v) { set(mVisible, v); }

signals:
  void changed();

private:
  template <class T> void set(T &member, const T &value) {
    if (member == value)
      return;
    member = value;
    emit changed();
  }

  int mKind = Rectangle;
  double mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0;
  double mX1 = 0, mY1 = 0, mX2 = 0, mY2 = 0;
  qlonglong mBorderColor = 0;
  int mBorderStyle = 1;
  int mBorderWidth = 1;
  qlonglong mFillColor = 0;
  int mFillStyle = 1;
  qlonglong mBackColor = 0xFFFFFF;
  int mBackStyle = 0;
  qlonglong mForeColor = 0;
  QString mCaption;
  bool mVisible = true;
};

} // namespace forms
