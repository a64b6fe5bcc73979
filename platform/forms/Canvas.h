#pragma once
// The drawing surface of picture boxes, images and the printer: a user coordinate system
// (ScaleLeft/ScaleTop/ScaleWidth/ScaleHeight; a negative height makes y grow upwards),
// the pen position CurrentX/CurrentY, the drawing attributes (ForeColor, DrawWidth in
// device pixels, DrawStyle, FillStyle, FillColor, the font) and the drawing operations
// Line, Circle, PSet, Point, Print, TextWidth/TextHeight, Cls and PaintPicture, a clip
// rectangle and rotated text. Colours are &HBBGGRR longs; -1 as a colour argument
// means "the current ForeColor". The scale is kept as an origin and a unit size, so a
// surface that changes size keeps both.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QLine;
class QPainter;
class QPaintDevice;

namespace forms {

enum ScaleModeValue : int {
  vbUser = 0,
  vbTwips = 1,
  vbPoints = 2,
  vbPixels = 3,
  vbInches = 5,
  vbMillimeters = 6,
  vbCentimeters = 7,
};
enum DrawStyleValue : int {
  vbSolid = 0,
  vbDash = 1,
  vbDot = 2,
  vbDashDot = 3,
  vbDashDotDot = 4,
  vbInvisible = 5,
  vbInsideSolid = 6,
};
enum FillStyleValue : int {
  vbFSSolid = 0,
  vbFSTransparent = 1,
  vbHorizontalLine = 2,
  vbVerticalLine = 3,
  vbUpwardDiagonal = 4,
  vbDownwardDiagonal = 5,
  vbCross = 6,
  vbDiagonalCross = 7,
};

class Canvas {
public:
  enum class BoxStyle { None, Box, BoxFilled };

  virtual ~Canvas();

  // --- coordinate system
  // Scale (x1, y1)-(x2, y2): (x1, y1) is the top-left corner, (x2, y2) the bottom-right.
  void Scale(double x1, double y1, double x2, double y2);
  // Back to twips with the origin at the top-left corner.
  void ScaleDefault() { SetScaleMode(vbTwips); }
  double ScaleLeft() const { return mLeft; }
  double ScaleTop() const { return mTop; }
  double ScaleWidth() const;
  double ScaleHeight() const;
  void SetScaleLeft(double value);
  void SetScaleTop(double value);
  // Zero raises 380 (invalid property value).
  void SetScaleWidth(double value);
  void SetScaleHeight(double value);
  int ScaleMode() const { return mScaleMode; }
  void SetScaleMode(int mode);
  // User units to device pixels and back.
  QPointF ToDevice(double x, double y) const;
  QPointF FromDevice(const QPointF &device) const;
  double UnitsPerPixelX() const;
  double UnitsPerPixelY() const;
  // A width or height converted between scale modes on this surface (vbUser is its own
  // user scale, taken without its sign).
  double ScaleX(double width, int fromMode, int toMode) const;
  double ScaleY(double height, int fromMode, int toMode) const;
  // The size of the surface in device pixels and its resolution.
  virtual QSize DeviceSize() const = 0;
  virtual double DeviceDpi() const = 0;

  // --- attributes
  double CurrentX = 0;
  double CurrentY = 0;
  long ForeColor = 0;        // black
  long FillColor = 0;        // black
  long BackColor = 0xFFFFFF; // white
  int DrawWidth = 1;         // device pixels
  int DrawStyle = vbSolid;
  int FillStyle = vbFSTransparent;
  bool FontTransparent = true;
  QString FontName = QStringLiteral("MS Sans Serif");
  double FontSize = 8.25;
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;
  bool FontStrikethru = false;
  QFont Font() const;

  // --- drawing
  // Clears the surface to BackColor and puts the pen at (0, 0).
  virtual void Cls();
  // A line from (x1, y1) to (x2, y2), or a box with those corners (Box: outline in the
  // colour, inside by FillStyle/FillColor; BoxFilled: filled with the colour).
  // The pen ends at (x2, y2).
  void Line(double x1, double y1, double x2, double y2, long color = -1, BoxStyle box = BoxStyle::None);
  // Lines given in device pixels, all in one call, with a solid pen of the given colour and
  // width (0 or 1: one pixel).
  void DrawPixelLines(const QLine *lines, int count, long color, int width);
  // Line -(x2, y2): from the pen position.
  void LineTo(double x2, double y2, long color = -1, BoxStyle box = BoxStyle::None);
  // A circle (or ellipse with aspect = height/width) of radius r in x units; with start
  // and end angles (radians, counter-clockwise from east) an arc, and with negative
  // angles a pie slice (a radius drawn to that end). The pen ends at the centre.
  void Circle(double x, double y, double radius, long color = -1, std::optional<double> start = std::nullopt,
              std::optional<double> end = std::nullopt, double aspect = 1.0);
  void PSet(double x, double y, long color = -1);
  // The colour at a point, or -1 outside the surface (or on a surface that cannot be read).
  long Point(double x, double y);
  // Writes the text at the pen position; then one line down at the left edge, or, with
  // newLine false, right after the text.
  void Print(const QString &text, bool newLine = true);
  // Text turned counter-clockwise by `degrees` around the pen position (its top-left
  // corner there); the pen then moves as after Print.
  void PrintRotated(const QString &text, double degrees, bool newLine = true);
  // Text sizes in user units (negative when the axis runs the other way).
  double TextWidth(const QString &text) const;
  double TextHeight(const QString &text) const;
  // Draws a picture at (x, y); width/height in user units (default: its own size), and
  // a source rectangle in the picture's pixels (default: all of it).
  void PaintPicture(const QImage &picture, double x, double y, std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt, std::optional<QRectF> source = std::nullopt);

  // --- clipping and state
  // Limits drawing to a rectangle given in user units.
  void SetClip(double x1, double y1, double x2, double y2);
  void ClearClip();
  bool HasClip() const { return mClip.has_value(); }
  // Saves and restores the drawing attributes and the clip (nested).
  void SaveState();
  void RestoreState();

protected:
  Canvas() = default;
  // The device drawn on, and whether a painter can be started on it now.
  virtual QPaintDevice *PaintDevice() = 0;
  virtual bool BeginPainter(QPainter &painter);
  // After each drawing operation (a picture box schedules a repaint).
  virtual void Changed() {}
  // Before each drawing operation, with the painter started (the printer begins a page
  // that was asked for but not yet begun).
  virtual void BeforeDrawing(QPainter &) {}
  // The image behind the surface, for Point (nullptr when it cannot be read).
  virtual QImage *BackingImage() { return nullptr; }
  // The painter of the surface, started on first use; nullptr when it cannot start.
  QPainter *Painter();
  // Ends the painter (before the device is read, resized or finished).
  void EndPainter();
  bool PainterActive() const;
  // Re-applies the clip after the painter has been restarted.
  void ApplyClip();
  // After the device changed size: keeps origin and unit size (user and unit modes),
  // re-derives nothing else.
  void DeviceResized() { ApplyClip(); }

private:
  struct Attributes {
    long foreColor, fillColor;
    int drawWidth, drawStyle, fillStyle;
    QString fontName;
    double fontSize;
    bool bold, italic, underline, strike;
    std::optional<QRectF> clip;
  };
  double unitsPerPixelOf(int mode) const;
  QColor colorOf(long color) const;
  void preparePen(QPainter &p, long color) const;
  void prepareBrush(QPainter &p) const;
  void drawBox(QPainter &p, QRectF r, long color, BoxStyle box);
  void drawTextLine(const QString &line);
  void movePenAfterPrint(const QString &lastLine, bool newLine);

  double mLeft = 0;
  double mTop = 0;
  double mUnitX = 15; // user units per device pixel (user mode)
  double mUnitY = 15;
  int mScaleMode = vbTwips;    // in the fixed modes the unit follows the device's resolution
  std::optional<QRectF> mClip; // device pixels
  std::vector<Attributes> mSaved;
  std::unique_ptr<QPainter> mPainter;
};

} // namespace forms
