/*
 * Builds the opening question of the wizard and records the answer in mSetupCanceled. Yes clears
 * the flag and No sets it, each before hiding the window, and the caller reads it through
 * SetupCanceled. The constructor draws the picture and makes the controls, while resizeEvent gives
 * the picture its place.
 */
#include "risklib/ui/ecological/frmEcoRiskWizardStartup_Step0.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

using forms::Twips;
using plova::PlaceInTwips;

namespace {

// The page's illustration: a stream between banks with a tree, drawn once.
QPixmap Illustration() {
  // Drawn at a fixed 320 by 200 pixels; the label scales it to its own size. A pixmap needs the
  // running GUI application.
  QPixmap picture(320, 200);
  picture.fill(QColor(214, 234, 248));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(118, 170, 90));
  p.drawRect(0, 120, 320, 80);
  // The upper bank runs from left to right and the lower one back again, so closing the path gives
  // one filled band.
  QPainterPath stream;
  stream.moveTo(0, 150);
  stream.cubicTo(100, 130, 200, 185, 320, 160);
  stream.lineTo(320, 185);
  stream.cubicTo(200, 205, 100, 160, 0, 178);
  stream.closeSubpath();
  p.setBrush(QColor(70, 130, 200));
  p.drawPath(stream);
  p.setBrush(QColor(110, 80, 50));
  // Trunk and crown share the centre x = 241 (236 + 10 / 2). The crown reaches down to y = 100 and
  // is drawn last, so it covers the trunk's top at 80.
  p.drawRect(236, 80, 10, 46);
  p.setBrush(QColor(60, 120, 60));
  p.drawEllipse(QPointF(241, 72), 30, 28);
  return picture;
}

} // namespace

frmEcoRiskWizardStartup_Step0::frmEcoRiskWizardStartup_Step0(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoRiskWizardStartup_Step0");
  setWindowTitle("Ecological Zida Setup Wizard");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Qt holds back the resize event of a hidden window until it is shown, so resizeEvent finds
  // Picture1 already made although the size is set first.
  setFixedSize(Twips::ToPixels(4965), Twips::ToPixels(5325));
  // No handler here changes mSetupCanceled on closing by the frame, so it keeps its value, which
  // starts as true.
  setClosePolicy(ClosePolicy::Hide);
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setPixmap(Illustration());
  Picture1->setScaledContents(true);
  Label1 = PlaceInTwips(new QLabel(this), 240, 3420, 4455, 1095);
  Label1->setObjectName("Label1_0");
  Label1->setWordWrap(true);
  QFont font = Label1->font();
  font.setPointSizeF(9.75);
  Label1->setFont(font);
  Label1->setText(
      "Make sure that the units on your data are mg/L for surface water and mg/kg for other media.  "
      "Do you want to continue?");
  Command1[0] = PlaceInTwips(new QPushButton("Yes", this), 240, 4740, 1215, 375);
  Command1[0]->setObjectName("Command1_0");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 1860, 4740, 1215, 375);
  cmdHelp->setObjectName("cmdHelp");
  Command1[1] = PlaceInTwips(new QPushButton("No", this), 3480, 4740, 1215, 375);
  Command1[1]->setObjectName("Command1_1");
  connect(Command1[0], &QPushButton::clicked, this, [this] {
    mSetupCanceled = false;
    HideWithOk();
  });
  connect(Command1[1], &QPushButton::clicked, this, [this] {
    mSetupCanceled = true;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::SetHelpContextIds(*this, RiskHelpContextID());
  plova::CenterFormOnScreen(*this);
}

// Works in twips: at 4965 by 5325 the picture is about 4220 wide and 3265 high from top 100, so it
// ends near 3365, above the text at 3420.
void frmEcoRiskWizardStartup_Step0::resizeEvent(QResizeEvent *event) {
  forms::DialogBase::resizeEvent(event);
  if (isMinimized())
    return;
  const double width = Twips::FromPixels(this->width()), height = Twips::FromPixels(this->height());
  PlaceInTwips(Picture1, static_cast<int>(0.07 * width), 100, static_cast<int>(0.85 * width),
               static_cast<int>((height - 100) / 1.6));
}
