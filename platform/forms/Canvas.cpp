/*
 * Draws shapes, text and pictures given in user units onto a device measured in pixels. A drawing
 * operation gets the shared painter from Painter, converts its coordinates with ToDevice, sets
 * pen, brush or font from the public attributes, draws, and then calls Changed for the subclass.
 * The painter stays open between operations, so each one must set the pen and brush it depends on.
 * The clip is held apart from the painter and applied again when a new one starts.
 */
#include "platform/forms/Canvas.h"

#include "platform/forms/FontMap.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace forms {

namespace {
[[noreturn]] void invalidValue() {
  vbrt::Raise(380, "Invalid property value");
}
} // namespace

Canvas::~Canvas() = default;

// --- coordinate system -------------------------------------------------------------

double Canvas::unitsPerPixelOf(int mode) const {
  // The fallback keeps the unit finite when the device reports no resolution. At 96 dpi a pixel is
  // 1440 / 96 = 15 twips.
  const double dpi = DeviceDpi() > 0 ? DeviceDpi() : 96.0;
  switch (mode) {
  case vbTwips:
    return 1440.0 / dpi;
  case vbPoints:
    return 72.0 / dpi;
  case vbPixels:
    return 1.0;
  case vbInches:
    return 1.0 / dpi;
  case vbMillimeters:
    return 25.4 / dpi;
  case vbCentimeters:
    return 2.54 / dpi;
  // Reached by vbUser and unknown modes, which count as twips; callers that can meet vbUser use
  // the stored unit instead.
  default:
    return 1440.0 / dpi;
  }
}

double Canvas::UnitsPerPixelX() const {
  return mScaleMode == vbUser ? mUnitX : unitsPerPixelOf(mScaleMode);
}

double Canvas::UnitsPerPixelY() const {
  return mScaleMode == vbUser ? mUnitY : unitsPerPixelOf(mScaleMode);
}

double Canvas::ScaleX(double width, int fromMode, int toMode) const {
  const auto unit = [this](int mode) {
    return mode == vbUser ? std::abs(UnitsPerPixelX()) : unitsPerPixelOf(mode);
  };
  // Goes through pixels: at 96 dpi 1440 twips / 15 = 96 pixels, and 96 * (1 / 96) = 1 inch.
  return width / unit(fromMode) * unit(toMode);
}

double Canvas::ScaleY(double height, int fromMode, int toMode) const {
  const auto unit = [this](int mode) {
    return mode == vbUser ? std::abs(UnitsPerPixelY()) : unitsPerPixelOf(mode);
  };
  return height / unit(fromMode) * unit(toMode);
}

double Canvas::ScaleWidth() const {
  return UnitsPerPixelX() * DeviceSize().width();
}

double Canvas::ScaleHeight() const {
  return UnitsPerPixelY() * DeviceSize().height();
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
  const QSize size = DeviceSize();
  // Equal corners would give a unit of zero, by which ToDevice would then divide.
  if (x1 == x2 || y1 == y2 || size.width() <= 0 || size.height() <= 0)
    vbrt::Raise(5);
  mLeft = x1;
  mTop = y1;
  // The units are signed. Scale(0, 100, 200, 0) on 400 x 200 pixels gives 0.5 and -0.5, so y = 100
  // maps to pixel row 0 and y = 0 to row 200.
  mUnitX = (x2 - x1) / size.width();
  mUnitY = (y2 - y1) / size.height();
  mScaleMode = vbUser;
}

void Canvas::SetScaleMode(int mode) {
  if (mode < vbUser || mode > vbCentimeters || mode == 4)
    invalidValue();
  if (mode == vbUser) {
    // Switching to user mode keeps the present system.
    mUnitX = UnitsPerPixelX();
    mUnitY = UnitsPerPixelY();
  } else {
    mLeft = 0;
    mTop = 0;
  }
  // Set last, because the unit reads above must still see the old mode.
  mScaleMode = mode;
}

void Canvas::SetScaleLeft(double value) {
  // Entering user mode first freezes the present unit, so only the origin moves and the unit no
  // longer follows the resolution.
  SetScaleMode(vbUser);
  mLeft = value;
}

void Canvas::SetScaleTop(double value) {
  SetScaleMode(vbUser);
  mTop = value;
}

void Canvas::SetScaleWidth(double value) {
  if (value == 0 || !std::isfinite(value))
    invalidValue();
  // Must come before the new unit is stored: coming from a fixed mode, this call overwrites both
  // units.
  SetScaleMode(vbUser);
  // The lower bound of 1 avoids dividing by zero while the surface has no width.
  mUnitX = value / std::max(1, DeviceSize().width());
}

void Canvas::SetScaleHeight(double value) {
  if (value == 0 || !std::isfinite(value))
    invalidValue();
  SetScaleMode(vbUser);
  mUnitY = value / std::max(1, DeviceSize().height());
}

QPointF Canvas::ToDevice(double x, double y) const {
  return QPointF((x - mLeft) / UnitsPerPixelX(), (y - mTop) / UnitsPerPixelY());
}

QPointF Canvas::FromDevice(const QPointF &device) const {
  return QPointF(mLeft + device.x() * UnitsPerPixelX(), mTop + device.y() * UnitsPerPixelY());
}

// --- painter ------------------------------------------------------------------------

bool Canvas::BeginPainter(QPainter &painter) {
  QPaintDevice *device = PaintDevice();
  return device != nullptr && painter.begin(device);
}

QPainter *Canvas::Painter() {
  // Bringing the device to the surface's size may end the painter in use, so it is done
  // before that painter is handed out or a new one is made.
  (void)DeviceSize();
  if (mPainter && mPainter->isActive()) {
    BeforeDrawing(*mPainter);
    return mPainter.get();
  }
  mPainter = std::make_unique<QPainter>();
  if (!BeginPainter(*mPainter)) {
    // Dropping the failed painter lets the next operation try to start again.
    mPainter.reset();
    return nullptr;
  }
  mPainter->setRenderHint(QPainter::Antialiasing, false);
  mPainter->setRenderHint(QPainter::TextAntialiasing, false);
  ApplyClip();
  BeforeDrawing(*mPainter);
  return mPainter.get();
}

void Canvas::EndPainter() {
  if (mPainter && mPainter->isActive())
    mPainter->end();
  mPainter.reset();
}

bool Canvas::PainterActive() const {
  return mPainter && mPainter->isActive();
}

// Without an active painter nothing is lost: mClip stays stored and Painter applies it on the next
// start.
void Canvas::ApplyClip() {
  if (!PainterActive())
    return;
  if (mClip)
    mPainter->setClipRect(*mClip);
  else
    mPainter->setClipping(false);
}

// --- attributes ------------------------------------------------------------------------

QFont Canvas::Font() const {
  return FontMap::MakeFont(FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikethru);
}

QColor Canvas::colorOf(long color) const {
  return ToQColor(color < 0 ? ForeColor : color);
}

void Canvas::preparePen(QPainter &p, long color) const {
  // Only the outline goes away; boxes and circles can still be filled through prepareBrush.
  if (DrawStyle == vbInvisible) {
    p.setPen(Qt::NoPen);
    return;
  }
  QPen pen(colorOf(color));
  pen.setWidth(std::max(1, DrawWidth));
  Qt::PenStyle style = Qt::SolidLine;
  // Broken lines exist only one pixel wide; wider pens draw solid.
  if (DrawWidth <= 1) {
    switch (DrawStyle) {
    case vbDash:
      style = Qt::DashLine;
      break;
    case vbDot:
      style = Qt::DotLine;
      break;
    case vbDashDot:
      style = Qt::DashDotLine;
      break;
    case vbDashDotDot:
      style = Qt::DashDotDotLine;
      break;
    // vbInsideSolid ends here as a plain solid line; drawBox and Circle do the inward shift
    // themselves.
    default:
      break;
    }
  }
  pen.setStyle(style);
  pen.setCapStyle(DrawWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
}

void Canvas::prepareBrush(QPainter &p) const {
  const QColor fill = ToQColor(FillColor);
  switch (FillStyle) {
  case vbFSSolid:
    p.setBrush(QBrush(fill, Qt::SolidPattern));
    break;
  case vbHorizontalLine:
    p.setBrush(QBrush(fill, Qt::HorPattern));
    break;
  case vbVerticalLine:
    p.setBrush(QBrush(fill, Qt::VerPattern));
    break;
  case vbUpwardDiagonal:
    p.setBrush(QBrush(fill, Qt::BDiagPattern));
    break;
  case vbDownwardDiagonal:
    p.setBrush(QBrush(fill, Qt::FDiagPattern));
    break;
  case vbCross:
    p.setBrush(QBrush(fill, Qt::CrossPattern));
    break;
  case vbDiagonalCross:
    p.setBrush(QBrush(fill, Qt::DiagCrossPattern));
    break;
  default:
    p.setBrush(Qt::NoBrush);
  }
}

// --- drawing ---------------------------------------------------------------------------

void Canvas::Cls() {
  if (QPainter *p = Painter()) {
    p->save();
    // The clear covers the whole surface even when a clip is set; save and restore keep that clip
    // for later drawing.
    p->setClipping(false);
    p->fillRect(QRect(QPoint(0, 0), DeviceSize()), ToQColor(BackColor));
    p->restore();
  }
  // This is zero in user units, not always the top-left corner: after Scale(0, 100, 200, 0) it is
  // the bottom-left one.
  CurrentX = 0;
  CurrentY = 0;
  Changed();
}

void Canvas::drawBox(QPainter &p, QRectF r, long color, BoxStyle box) {
  r = r.normalized();
  // A filled box uses only the line colour; DrawStyle, FillStyle and FillColor play no part.
  if (box == BoxStyle::BoxFilled) {
    // Covers the corner pixels of both corners, as an outline box does.
    p.fillRect(QRectF(r.topLeft(), r.size() + QSizeF(1, 1)), colorOf(color));
    return;
  }
  preparePen(p, color);
  prepareBrush(p);
  if (DrawStyle == vbInsideSolid && DrawWidth > 1) {
    // A pen straddles its path, so moving each edge in by half the width keeps the stroke inside
    // the box: a width of 4 moves each edge by 2.
    const double half = DrawWidth / 2.0;
    r.adjust(half, half, -half, -half);
  }
  p.drawRect(r);
}

void Canvas::Line(double x1, double y1, double x2, double y2, long color, BoxStyle box) {
  QPainter *p = Painter();
  // The pen moves even when no painter can start, so a chain of LineTo calls keeps its positions.
  CurrentX = x2;
  CurrentY = y2;
  if (p == nullptr)
    return;
  const QPointF a = ToDevice(x1, y1);
  const QPointF b = ToDevice(x2, y2);
  if (box == BoxStyle::None) {
    preparePen(*p, color);
    p->drawLine(a, b);
  } else {
    drawBox(*p, QRectF(a, b), color, box);
  }
  Changed();
}

// Bypasses the scale, DrawWidth and DrawStyle, and leaves CurrentX and CurrentY alone.
void Canvas::DrawPixelLines(const QLine *lines, int count, long color, int width) {
  QPainter *p = Painter();
  if (p == nullptr || count <= 0)
    return;
  QPen pen(colorOf(color));
  pen.setWidth(std::max(1, width));
  pen.setStyle(Qt::SolidLine);
  p->setPen(pen);
  p->drawLines(lines, count);
  Changed();
}

void Canvas::LineTo(double x2, double y2, long color, BoxStyle box) {
  // The start point is passed by value, so Line may overwrite CurrentX and CurrentY before using
  // it.
  Line(CurrentX, CurrentY, x2, y2, color, box);
}

void Canvas::Circle(double x, double y, double radius, long color, std::optional<double> start,
                    std::optional<double> end, double aspect) {
  QPainter *p = Painter();
  CurrentX = x;
  CurrentY = y;
  if (p == nullptr)
    return;
  if (aspect <= 0)
    vbrt::Raise(5);
  // The radius is measured along x; an aspect above 1 makes it the vertical radius.
  const double r = std::abs(radius / UnitsPerPixelX());
  // The longer half-axis is r in either case: with r = 100, aspect 0.5 gives 100 x 50 and aspect 2
  // gives 50 x 100.
  double rx = r, ry = r * aspect;
  if (aspect > 1) {
    ry = r;
    rx = r / aspect;
  }
  const QPointF c = ToDevice(x, y);
  if (DrawStyle == vbInsideSolid && DrawWidth > 1) {
    // Clamped at zero, since a pen wider than the figure would otherwise turn the bounds inside
    // out.
    rx = std::max(0.0, rx - DrawWidth / 2.0);
    ry = std::max(0.0, ry - DrawWidth / 2.0);
  }
  const QRectF bounds(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
  preparePen(*p, color);
  if (!start && !end) {
    prepareBrush(*p);
    p->drawEllipse(bounds);
    Changed();
    return;
  }
  const double s = start.value_or(0.0);
  const double e = end.value_or(2 * std::numbers::pi);
  const double toDeg = 180.0 / std::numbers::pi;
  const double startDeg = std::abs(s) * toDeg;
  // The sign of an angle only asks for a radius, so sizes are compared. From 270 to 90 degrees the
  // difference is -180, which becomes a sweep of 180 through east; equal angles give a full turn.
  double sweep = (std::abs(e) - std::abs(s)) * toDeg;
  if (sweep <= 0)
    sweep += 360.0;
  QPainterPath path;
  const bool pie = s < 0 && e < 0;
  // Zero carries no sign, so a radius at east needs -2 pi: with an end of -pi / 2 the sweep is 90
  // - 360 + 360 = 90 degrees.
  if (s < 0) {
    path.moveTo(c);
    // This helper path only turns the angle into a point on the ellipse, so that the radius meets
    // the start of the arc.
    QPainterPath arcStart;
    arcStart.arcMoveTo(bounds, startDeg);
    path.lineTo(arcStart.currentPosition());
  } else {
    path.arcMoveTo(bounds, startDeg);
  }
  path.arcTo(bounds, startDeg, sweep);
  if (e < 0)
    path.lineTo(c);
  if (pie) {
    path.closeSubpath();
    prepareBrush(*p);
  } else {
    // The painter is shared, so a brush left by an earlier shape would otherwise fill the open
    // arc.
    p->setBrush(Qt::NoBrush);
  }
  p->drawPath(path);
  Changed();
}

void Canvas::PSet(double x, double y, long color) {
  QPainter *p = Painter();
  CurrentX = x;
  CurrentY = y;
  if (p == nullptr)
    return;
  const QPointF d = ToDevice(x, y);
  if (DrawWidth <= 1) {
    p->setPen(QPen(colorOf(color), 1));
    // Rounding down picks the pixel that holds the point: 3.7 gives 3 and -0.2 gives -1, where a
    // plain cast would give 0. Point rounds the same way, so it reads the pixel set here.
    p->drawPoint(QPoint(int(std::floor(d.x())), int(std::floor(d.y()))));
  } else {
    // Without an outline the dot stays exactly DrawWidth across.
    p->setPen(Qt::NoPen);
    p->setBrush(colorOf(color));
    const double half = DrawWidth / 2.0;
    p->drawEllipse(QRectF(d.x() - half, d.y() - half, DrawWidth, DrawWidth));
  }
  Changed();
}

long Canvas::Point(double x, double y) {
  // Only surfaces with an image behind them can be read (never the printer, whose
  // job must not end here).
  QImage *image = BackingImage();
  if (image == nullptr)
    return -1;
  // The next drawing operation starts a new painter, with the stored clip applied.
  EndPainter();
  const QPointF d = ToDevice(x, y);
  const int px = int(std::floor(d.x()));
  const int py = int(std::floor(d.y()));
  if (!image->rect().contains(px, py))
    return -1;
  return FromQColor(QColor(image->pixel(px, py)));
}

void Canvas::drawTextLine(const QString &line) {
  QPainter *p = Painter();
  if (p == nullptr)
    return;
  const QFont font = Font();
  p->setFont(font);
  p->setPen(ToQColor(ForeColor));
  const QFontMetricsF metrics(font, PaintDevice());
  const QPointF at = ToDevice(CurrentX, CurrentY);
  if (!FontTransparent)
    p->fillRect(QRectF(at, QSizeF(metrics.horizontalAdvance(line), metrics.lineSpacing())),
                ToQColor(BackColor));
  // CurrentY marks the top of the line, but drawText expects the baseline, hence the added ascent.
  p->drawText(QPointF(at.x(), at.y() + metrics.ascent()), line);
}

void Canvas::movePenAfterPrint(const QString &lastLine, bool newLine) {
  if (newLine) {
    CurrentX = mLeft;
    // TextHeight has the sign of the y unit, so this moves down the screen on either axis
    // direction: 12 pixels at -0.5 units each change CurrentY by -6.
    CurrentY += TextHeight(QStringLiteral("X"));
  } else {
    CurrentX += TextWidth(lastLine);
  }
}

void Canvas::Print(const QString &text, bool newLine) {
  const QStringList lines = FontMap::Lines(text);
  for (int i = 0; i < lines.size(); ++i) {
    drawTextLine(lines[i]);
    // Every line but the last ends with a line break; newLine decides only about the last.
    movePenAfterPrint(lines[i], newLine || i + 1 < lines.size());
  }
  Changed();
}

void Canvas::PrintRotated(const QString &text, double degrees, bool newLine) {
  QPainter *p = Painter();
  if (p == nullptr)
    return;
  const QFont font = Font();
  const QFontMetricsF metrics(font, PaintDevice());
  const QPointF at = ToDevice(CurrentX, CurrentY);
  p->save();
  p->setFont(font);
  p->setPen(ToQColor(ForeColor));
  // Moving the origin before turning makes the pen position the centre of rotation; the other
  // order would swing the position itself around the surface's corner.
  p->translate(at);
  p->rotate(-degrees); // counter-clockwise on the screen
  p->drawText(QPointF(0, metrics.ascent()), text);
  p->restore();
  // The move uses the width and height of the unturned text, whatever the angle.
  movePenAfterPrint(text, newLine);
  Changed();
}

double Canvas::TextWidth(const QString &text) const {
  // PaintDevice is not const, hence the cast; measuring against the device makes the metrics
  // follow its resolution.
  const QFontMetricsF metrics(Font(), const_cast<Canvas *>(this)->PaintDevice());
  double widest = 0;
  for (const QString &line : FontMap::Lines(text))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest * UnitsPerPixelX();
}

double Canvas::TextHeight(const QString &text) const {
  const QFontMetricsF metrics(Font(), const_cast<Canvas *>(this)->PaintDevice());
  return metrics.lineSpacing() * FontMap::Lines(text).size() * UnitsPerPixelY();
}

void Canvas::PaintPicture(const QImage &picture, double x, double y, std::optional<double> width,
                          std::optional<double> height, std::optional<QRectF> source) {
  QPainter *p = Painter();
  if (p == nullptr || picture.isNull())
    return;
  const QRectF src = source.value_or(QRectF(picture.rect()));
  // Without a size the picture keeps its physical size (its pixels at 96 dpi).
  const double scale = DeviceDpi() / 96.0;
  const QPointF a = ToDevice(x, y);
  // A 96 pixel wide picture at 300 dpi has scale 3.125 and covers 300 device pixels.
  const double w = width ? *width / UnitsPerPixelX() : src.width() * scale;
  const double h = height ? *height / UnitsPerPixelY() : src.height() * scale;
  QRectF target(a, QSizeF(w, h));
  QImage image = picture;
  // A negative size in device terms mirrors the picture.
  if (w < 0 || h < 0) {
    // The source part is cut out first, because the flipped image is then drawn whole. With y
    // growing upwards, an explicit positive height gives a negative h and so flips the picture
    // vertically.
    image = picture.copy(src.toAlignedRect()).mirrored(w < 0, h < 0);
    target = target.normalized();
    p->drawImage(target, image);
  } else {
    p->drawImage(target, image, src);
  }
  Changed();
}

// --- clipping and state --------------------------------------------------------------

void Canvas::SetClip(double x1, double y1, double x2, double y2) {
  // Converted to pixels at once, so a later change of scale does not move the clip.
  mClip = QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized();
  ApplyClip();
}

void Canvas::ClearClip() {
  mClip.reset();
  ApplyClip();
}

void Canvas::SaveState() {
  // The values must follow the member order of Attributes, as neighbours of the same type would
  // swap unnoticed. The pen position, BackColor, FontTransparent and the scale are not saved.
  mSaved.push_back(Attributes{ForeColor, FillColor, DrawWidth, DrawStyle, FillStyle, FontName, FontSize,
                              FontBold, FontItalic, FontUnderline, FontStrikethru, mClip});
}

void Canvas::RestoreState() {
  // A restore without a matching save changes nothing.
  if (mSaved.empty())
    return;
  const Attributes a = mSaved.back();
  mSaved.pop_back();
  ForeColor = a.foreColor;
  FillColor = a.fillColor;
  DrawWidth = a.drawWidth;
  DrawStyle = a.drawStyle;
  FillStyle = a.fillStyle;
  FontName = a.fontName;
  FontSize = a.fontSize;
  FontBold = a.bold;
  FontItalic = a.italic;
  FontUnderline = a.underline;
  FontStrikethru = a.strike;
  mClip = a.clip;
  // The painter holds its own clip, so an open one must be told of the restored rectangle.
  ApplyClip();
}

} // namespace forms
