// The plot window's reset before a picture and the error screen that replaces a picture
// that could not be drawn.
#include "main/ui/plot/frmMap.h"

#include "main/plot/NullPictureMessage.h"
#include "main/ui/StoreFailureShown.h"
#include "main/ui/plot/PlotWindowHost.h"
#include "platform/vbrt/RtError.h"

namespace {

const char *const kOops = "Ooops.";
const char *const kReasons = "Something happened that caused the picture not to draw. Here are some common "
                             "reasons this could have occurred.";
const char *const kReturn =
    "In most cases, clicking on the hyperlink below will return KOVA to a normal state.";

} // namespace

void frmMap::ClearThePlotPicture() {
  GraphicsPictureBox->Cls();
  lblGeneralMessage[0]->hide();
  lblGeneralMessage[1]->hide();
  lblErrorScreenHyperlink->hide();
  lblErrorText->hide();
  Label1->hide();
}

void frmMap::ResetThePlotWindow() {
  // The last picture stays until the new one is drawn over it: a question or a refusal on
  // the way (a message box) is asked over the picture, not over a blank window.
  for (QWidget *part :
       {static_cast<QWidget *>(Label1), static_cast<QWidget *>(lblGeneralMessage[0]),
        static_cast<QWidget *>(lblGeneralMessage[1]), static_cast<QWidget *>(lblErrorScreenHyperlink),
        static_cast<QWidget *>(lblErrorText), static_cast<QWidget *>(pbxOOPSProbSolution)})
    part->hide();
}

void frmMap::ForgetThePicture() {
  ClearThePlotPicture();
  pbxOOPSProbSolution->hide();
  pbxColorLegend->hide();
}

void frmMap::DrawTheErrorScreen(const plot::NullPictureMessage &message) {
  PlotCanvas &canvas = *GraphicsPictureBox;
  canvas.Cls();
  Label1->setText(kOops);
  lblGeneralMessage[0]->setText(kReasons);
  lblGeneralMessage[1]->setText(kReturn);
  lblErrorText->setText(QString::fromStdString(message.ScreenLine()));
  for (QWidget *part :
       {static_cast<QWidget *>(lblGeneralMessage[0]), static_cast<QWidget *>(lblGeneralMessage[1]),
        static_cast<QWidget *>(lblErrorScreenHyperlink), static_cast<QWidget *>(lblErrorText)})
    part->show();
  pbxColorLegend->hide();
  lblInfoLabel->hide();
  pbxOOPSProbSolution->show();
  Label1->show();
  StackTheErrorScreen();
  if (Oxel3D1)
    Oxel3D1->hide();
  canvas.show();
}

// Stacks the parts downward on the screen from the canvas's top-left corner, in the
// canvas's own scale whichever way its vertical axis runs.
void frmMap::StackTheErrorScreen() {
  PlotCanvas &canvas = *GraphicsPictureBox;
  const int width = canvas.width();
  for (QLabel *text : {Label1, lblGeneralMessage[0], lblGeneralMessage[1], lblErrorText})
    text->resize(width, text->heightForWidth(width));
  lblErrorScreenHyperlink->adjustSize();
  canvas.SetChildLeft(*Label1, canvas.ScaleLeft());
  canvas.SetChildTop(*Label1, canvas.ScaleTop());
  const double down = canvas.ScaleHeight() >= 0 ? 1.0 : -1.0;
  QWidget *order[] = {
      Label1,      lblGeneralMessage[0], pbxOOPSProbSolution, lblGeneralMessage[1], lblErrorScreenHyperlink,
      lblErrorText};
  for (size_t i = 1; i < std::size(order); ++i) {
    canvas.SetChildLeft(*order[i], canvas.ScaleLeft());
    canvas.SetChildTop(*order[i], canvas.ChildTop(*order[i - 1]) + down * canvas.ChildHeight(*order[i - 1]));
  }
}

void frmMap::lblErrorScreenHyperlink_Click() {
  // The base picture stores the settings of the step shown before it is drawn.
  ui::RunTellingAFailedStore([] { CurrentPlotWindowHost().ReturnToBasePicture(); });
}
