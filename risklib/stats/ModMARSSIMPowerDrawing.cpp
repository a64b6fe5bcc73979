// The power curve pictures of the sign and WRS tests: axes in percent of the DCGL, the
// gray region between LBGR and DCGL, and one or two curves.
#include "risklib/stats/ModMARSSIMPower.h"

#include <QString>

#include "platform/forms/Canvas.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/modMain.h"

namespace ModMARSSIMPower {

namespace {

constexpr long kBlack = 0x000000;
// Colours hold red in the lowest byte and blue in the highest, the reverse of the usual web
// notation.
constexpr long kRed = 0x0000FF;
constexpr long kBlue = 0xFF0000;
constexpr long kGray = 0xCCCCCC; // RGB(204, 204, 204)

// Positions are whole units of the picture's scale, halves to even.
double Whole(double x) {
  return vbrt::Round(x);
}

// The frame every power picture is drawn in.
struct Frame {
  double left = 0, right = 0, top = 0, bottom = 0, height = 0, scale = 0;
  double X(double concentration) const { return Whole(left + scale * concentration); }
  // The picture's y grows downward, so a probability of 0 lands on the bottom and 1 on the top of
  // the frame.
  double Y(double probability) const { return Whole(bottom - height * probability); }
};

Frame StartPicture(forms::Canvas &picture, double dcgl) {
  picture.ForeColor = kBlack;
  picture.DrawWidth = 1;
  picture.Cls();
  const double width = Whole(picture.ScaleWidth()), height = Whole(picture.ScaleHeight());
  const QString margin = QString::fromStdString(vbrt::Format(1.0, "#.#")) + QStringLiteral("     ");
  Frame frame;
  // The left margin leaves room for a label plus 500 units; the right margin is half of it, and
  // the top margin half of the bottom one.
  frame.left = Whole(picture.TextWidth(margin) + 500);
  const double bottomMargin = Whole(picture.TextHeight(margin) + 500);
  frame.right = Whole(width - frame.left / 2);
  frame.top = Whole(bottomMargin / 2);
  frame.bottom = Whole(height - bottomMargin);
  frame.height = frame.bottom - frame.top;
  // The frame's width spans 1.5 DCGL: with a DCGL of 2 and 3000 units of width the scale is 1000.
  // Without a positive DCGL the scale is 0, which avoids the division and puts every concentration
  // on the left edge.
  frame.scale = dcgl > 0 ? (frame.right - frame.left) / (1.5 * dcgl) : 0;
  return frame;
}

void DrawAxes(forms::Canvas &picture, const Frame &frame) {
  picture.Line(frame.left, frame.top, frame.left, frame.bottom, kBlack);
  picture.Line(frame.left, frame.bottom, frame.right, frame.bottom, kBlack);
}

void PrintAt(forms::Canvas &picture, double x, double y, const std::string &text) {
  picture.CurrentX = x;
  picture.CurrentY = y;
  picture.Print(QString::fromStdString(text));
}

void DrawProbabilityLabels(forms::Canvas &picture, const Frame &frame) {
  // Only odd steps are labelled, which gives 0.0, 0.2 and so on up to 1.0.
  for (int i = 1; i <= 11; ++i)
    if (i % 2 == 1)
      PrintAt(picture, 500, Whole(frame.bottom - frame.height * 0.1 * (i - 1) - 100),
              vbrt::Format(0.1 * (i - 1), "0.0"));
}

// The concentration labels in percent of the DCGL at the steps that `labelled` picks, the
// DCGL's own in red with a red line up to the top.
template <class Labelled>
void DrawConcentrationLabels(forms::Canvas &picture, const Frame &frame, double dcgl, Labelled labelled,
                             double &xDcgl) {
  // The steps are 10 % of the DCGL apart, from 0 to 150 %, so step 11 is the DCGL itself.
  for (int i = 1; i <= 16; ++i) {
    const double x = frame.X(dcgl * 0.1 * (i - 1));
    picture.ForeColor = i == 11 ? kRed : kBlack;
    const std::string text = labelled(i);
    // An empty text only drops the label; the red line at the DCGL is drawn regardless.
    if (!text.empty())
      PrintAt(picture, x - 100, frame.bottom + 15, text);
    if (i == 11) {
      // Handed back for the gray region, so the labels have to be drawn before it.
      xDcgl = x;
      picture.Line(x, frame.bottom + 40, x, frame.top, kRed);
    }
  }
  picture.ForeColor = kBlack;
}

void DrawGrayRegion(forms::Canvas &picture, const Frame &frame, double lbgr, double xDcgl, double base) {
  const double xLbgr = frame.X(lbgr);
  // The filled box covers whatever is already there, including parts of the axes, so its red edges
  // and the axes are drawn after it. The curves must come later still.
  picture.Line(xLbgr, base, xDcgl, frame.top, kGray, forms::Canvas::BoxStyle::BoxFilled);
  picture.Line(xLbgr, base, xLbgr, frame.top, kRed);
  picture.Line(xDcgl, base, xDcgl, frame.top, kRed);
  DrawAxes(picture, frame);
}

void DrawCurve(forms::Canvas &picture, const Frame &frame, const PowerCurve &curve, long color) {
  picture.ForeColor = color;
  picture.DrawWidth = 2;
  // The first point only places the pen and each later one draws a line to it. The curve begins at
  // its first concentration, DCGL / 40, not on the axis. Lists of unequal length are cut to the
  // shorter.
  for (size_t i = 0; i < curve.concentration.size() && i < curve.power.size(); ++i) {
    const double x = frame.X(curve.concentration[i]), y = frame.Y(curve.power[i]);
    if (i == 0) {
      picture.CurrentX = x;
      picture.CurrentY = y;
    } else {
      picture.LineTo(x, y, color);
    }
  }
  // Width and colour go back to thin and black, so that the next drawing does not inherit the
  // curve's.
  picture.DrawWidth = 1;
  picture.ForeColor = kBlack;
}

std::string LegendText(const RetrospectiveCurve &curve) {
  return "N= " + std::to_string(curve.n) +
         ", sd= " + vbrt::GeneralNumber(modMain::RoundToSevenDecimals(curve.sd));
}

} // namespace

void DrawPowerCurve(forms::Canvas &picture, double dcgl, double lbgr, const PowerCurve &curve) {
  const Frame frame = StartPicture(picture, dcgl);
  DrawAxes(picture, frame);
  DrawProbabilityLabels(picture, frame);
  double xDcgl = frame.left;
  DrawConcentrationLabels(
      picture, frame, dcgl,
      [](int i) {
        // Even steps give 10, 30 and so on up to 150 %; step 11 adds the 100 % that this pattern
        // would miss.
        const bool shown = i % 2 == 0 || i == 11;
        return shown ? vbrt::Format(0.1 * (i - 1), "###%") : std::string();
      },
      xDcgl);
  // The region starts 40 units below the axis, level with the foot of the red DCGL line.
  DrawGrayRegion(picture, frame, lbgr, xDcgl, frame.bottom + 40);
  DrawCurve(picture, frame, curve, kBlue);
}

void DrawRetrospectivePowerCurve(forms::Canvas &picture, const std::string &name, double dcgl, double lbgr,
                                 const RetrospectiveCurve &first, const RetrospectiveCurve &second) {
  const Frame frame = StartPicture(picture, dcgl);
  DrawAxes(picture, frame);
  DrawProbabilityLabels(picture, frame);
  double xDcgl = frame.left;
  DrawConcentrationLabels(
      picture, frame, dcgl,
      [](int i) {
        if (i == 1)
          return std::string(" 0%");
        // Odd steps give 20, 40 and so on up to 140 %, with the DCGL's 100 % among them; 0 % is
        // written out above because the pattern's # places show no digit for zero.
        return i % 2 == 1 ? vbrt::Format(0.1 * (i - 1), "###%") : std::string();
      },
      xDcgl);

  picture.CurrentX = frame.left + 500;
  picture.CurrentY = frame.bottom + 260;
  picture.PrintRotated(QStringLiteral("True Survey Unit Concentration (% of DCGL)"), 0);
  picture.CurrentX = frame.left - 650;
  picture.CurrentY = frame.bottom - 450;
  picture.PrintRotated(QStringLiteral("Probability that the Survey Unit Passes"), 90);
  picture.FontBold = true;
  picture.CurrentX = frame.left + 300;
  picture.CurrentY = frame.top - 300;
  picture.PrintRotated(QString::fromStdString("Retrospective Power Curve for " + name), 0);
  picture.FontBold = false;

  // The legend box straddles the frame's right edge, from 1400 units inside to 400 beyond. Each
  // row has a short line in the curve's colour and its text beside it, so moving the box means
  // moving all of these offsets.
  picture.Line(frame.right - 1400, frame.top + 600, frame.right + 400, frame.top + 1200, kBlack,
               forms::Canvas::BoxStyle::Box);
  picture.Line(frame.right - 1350, frame.top + 800, frame.right - 1100, frame.top + 800, first.color);
  picture.Line(frame.right - 1350, frame.top + 1000, frame.right - 1100, frame.top + 1000, second.color);
  picture.FontSize = 6;
  PrintAt(picture, frame.right - 1050, frame.top + 710, LegendText(first));
  PrintAt(picture, frame.right - 1050, frame.top + 910, LegendText(second));
  // Sets a fixed size after the small legend text, not the size the picture had on entry.
  picture.FontSize = 8.25;

  DrawGrayRegion(picture, frame, lbgr, xDcgl, frame.bottom + 3);
  // A null curve is not drawn, though its legend row still is, with whatever size and deviation
  // the struct holds.
  if (first.curve)
    DrawCurve(picture, frame, *first.curve, first.color);
  if (second.curve)
    DrawCurve(picture, frame, *second.curve, second.color);
}

} // namespace ModMARSSIMPower
