// The control's picture output (clipboard, JPEG file, printer), its picking, the small
// overview picture, the background colour, help and the about box.
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>

#include <cmath>
#include <cstdlib>

#include "platform/forms/AppPaths.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/Format.h"
#include "viewer3d/control/IOxel3DOptionsDialog.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/RestoringFlag.h"
#include "viewer3d/control/panels/frmAbout.h"
#include "viewer3d/grid/CDataPoint.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/grid/modBlockPicking.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modImageOutput.h"

namespace oxel {

// --- output

QImage Oxel3D::currentPicture() {
  return mDrawBox ? mDrawBox->outputPicture() : QImage();
}

QImage Oxel3D::outputPicture() {
  QImage picture = currentPicture();
  if (picture.isNull() || !mDrawBox || !mLegendBox || mLegendBox->isHidden() || mLegendBox->width() <= 0 ||
      mDrawBox->width() <= 0)
    return picture;
  // The picture may hold more pixels than the box it is shown in.
  const double ratio = static_cast<double>(picture.width()) / mDrawBox->width();
  const QRect legend = mLegendBox->geometry().translated(-mDrawBox->geometry().topLeft());
  const QRect beside = legend.united(QRect(QPoint(0, 0), mDrawBox->size()));
  QImage out(qRound(beside.width() * ratio), qRound(beside.height() * ratio), QImage::Format_RGB32);
  out.fill(forms::ToQColor(mLegendBox->BackColor));
  QPainter painter(&out);
  painter.drawImage(0, 0, picture);
  painter.scale(ratio, ratio);
  painter.drawImage(legend.topLeft(), mLegendBox->Image());
  return out;
}

void Oxel3D::prepareImageForOutput() {
  mSwitches.bForceFontUpdate = true;
  mPoints->forceUpdateOfDisplayListNextPaint();
  mTextStill->forceUpdateOfDisplayListsNextCall();
  paintNow(true);
  mSwitches.bForceFontUpdate = false;
}

void Oxel3D::copyImageToClipboard() {
  prepareImageForOutput();
  const QImage picture = outputPicture();
  if (!picture.isNull())
    forms::Clipboard::SetImage(picture);
  paintNow();
}

void Oxel3D::saveImageToFile() {
  forms::CommonDialog dialog;
  dialog.DefaultExt = "jpg";
  dialog.Filter = "JPEG Image files (*.jpg)|*.jpg";
  dialog.DialogTitle = "Save Image to File";
  dialog.InitDir = forms::AppPaths::programFolder();
  if (!dialog.ShowSave() || dialog.FileName.isEmpty())
    return;
  prepareImageForOutput();
  const std::string error =
      modImageOutput::SavePictureToJPEGFile(outputPicture(), dialog.FileName.toStdString());
  if (!error.empty())
    forms::MsgBox(QString::fromStdString(error), forms::vbOKOnly, "Error Saving File");
}

void Oxel3D::printImage() {
  forms::PrinterCanvas &printer = forms::PrinterCanvas::Instance();
  forms::CommonDialog dialog;
  dialog.DialogTitle = "Print the 3D Picture";
  dialog.Printer = &printer.Device();
  if (!dialog.ShowPrinter())
    return;
  // A printer chosen in the dialog prints this and every later job; printing to a file
  // keeps the program's printer as it was.
  if (printer.Device().outputFileName().isEmpty() &&
      forms::PrinterCanvas::Printers().contains(printer.Device().printerName()))
    printer.SetDeviceName(printer.Device().printerName());
  prepareImageForOutput();
  std::string message;
  modImageOutput::PrintImageToFitPage(outputPicture(), printer, message);
}

// --- view steps shared by the panels and the keys

void Oxel3D::zoomInOrOut(bool bIn) {
  mNavigation->zoomInOrOut(bIn);
}

void Oxel3D::bumpIsoLevel(bool bUp) {
  mNavigation->bumpIsoLevel(bUp);
}

// --- the overview picture

void Oxel3D::showViewofViewPicture() {
  if (!mViewofViewBox)
    return;
  mViewofViewBox->setGeometry(0, 0, static_cast<int>(width() / 3.5), static_cast<int>(height() / 3.5));
}

void Oxel3D::setViewofViewVisible(bool visible) {
  if (!mViewofViewBox)
    return;
  mViewofViewBox->setVisible(visible);
  if (!visible)
    return;
  showViewofViewPicture();
  mViewofViewBox->repaintNow(true);
}

bool Oxel3D::bViewofViewVisible() const {
  return mViewofViewBox && mViewofViewBox->isVisible();
}

// --- picking

std::optional<modPicking::Hit> Oxel3D::pickAt(double px, double py, double size) {
  if (!mDrawBox)
    return std::nullopt;
  return mDrawBox->pickAt(QPointF(px, py).toPoint(), true, size);
}

bool Oxel3D::SeeIfAxisPicked(double px, double py) {
  if (!mDrawBox)
    return false;
  // The pick's square reaches a few pixels beyond the pointer and draws no blocks, and what it
  // hits of the axes' numbers is not always where the picture shows them. On a block the
  // analyst points at what the picture shows under the pointer: an axis only where the axes'
  // colour is shown there, picked right under the pointer.
  const bool onABlock = blockUnder(px, py).has_value();
  if (onABlock && !axesColourShownAt(px, py))
    return false;
  mTrace.logEnter("Calling PaintMainPictureEvent in SeeIfAxisPicked");
  std::optional<modPicking::Hit> hit;
  {
    RestoringFlag picking(mSwitches.bPickingAxis, true);
    hit = pickAt(px, py, onABlock ? kUnderThePointer : CDrawBox::kPickSquare);
  }
  mTrace.logLeave("DONE Calling PaintMainPictureEvent in SeeIfAxisPicked");
  clsAxesForCube &axes = mView->clsAxesforCube();
  clsaxis *axis =
      hit ? axes.GetMemberbyOpenGLName_ReturnNothingIfNotThere(static_cast<long>(hit->name)) : nullptr;
  if (!axis)
    return false;
  const bool show = !axis->bDrawNumbers();
  axis->setbDrawNumbers(show);
  axis->setbNumbersDrawnLastTime(show);
  if (axes.bShowClosestAxesOnly())
    axes.setbShowClosestAxesOnly(false);
  vbrt::IgnoreErrors([this] { mOptions->loadValuesIntoControls(); });
  setRedrawNeeded();
  return true;
}

bool Oxel3D::SeeIfDataPointPicked(double px, double py) {
  if (!mDrawBox)
    return false;
  mTrace.logEnter("Calling PaintMainPictureEvent in SeeIfDataPointPicked");
  const auto hit = mDrawBox->pickAt(QPointF(px, py).toPoint(), false);
  mTrace.logLeave("DONE Calling PaintMainPictureEvent in SeeIfDataPointPicked");
  if (const auto point =
          hit ? mPoints->getDataPointByOpenGLName(static_cast<std::int32_t>(hit->name)) : nullptr) {
    // The sample's depth as the data and the depth axis give it.
    QString text =
        QString::fromStdString(point->getString(mGrid->bZValuesShouldbeDisplayedNegativeofValue()));
    showPicked(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(), QPointF(px, py));
    if (dataPointPicked)
      dataPointPicked(point);
    return false;
  }
  // No sample there: the block the line of sight meets first, while blocks are drawn.
  if (const auto block = blockUnder(px, py))
    showPicked(QStringLiteral("Block (%1, %2, %3): %4")
                   .arg(block->i)
                   .arg(block->j)
                   .arg(block->k)
                   .arg(block->value, 0, 'g', 6),
               QPointF(px, py));
  return false;
}

std::optional<PickedBlock> Oxel3D::blockUnder(double px, double py) const {
  const auto values = mValues.last();
  const auto line = mDrawBox ? mDrawBox->lineOfSightAt(QPointF(px, py)) : std::nullopt;
  if (!values || !line || mView->bDrawIsoSurface())
    return std::nullopt;
  const std::array<double, 3> &origin = mGrid->localOrigin();
  std::array<std::array<double, 3>, 2> ends = *line;
  for (auto &end : ends)
    for (std::size_t a = 0; a < 3; ++a)
      end[a] += origin[a];
  static const std::vector<bool> kAllIncluded;
  const auto include = mInclude.last();
  return modBlockPicking::FirstBlockOnLine(*mGrid, ends[0], ends[1], *values,
                                           include ? *include : kAllIncluded, mView->MinimumValuetoView(),
                                           mView->MaximumValuetoView());
}

bool Oxel3D::axesColourShownAt(double px, double py) {
  const QImage picture = currentPicture();
  const QPoint at = (QPointF(px, py) * picture.devicePixelRatio()).toPoint();
  if (!picture.valid(at))
    return false;
  const QColor shown = picture.pixelColor(at);
  const std::array<double, 4> &colour = mView->clsAxesforCube().colour();
  // Smoothed lines and the blending of translucent blocks leave the colour a little off.
  constexpr int kNear = 48;
  const int channels[] = {shown.red(), shown.green(), shown.blue()};
  for (std::size_t c = 0; c < 3; ++c)
    if (std::abs(channels[c] - static_cast<int>(std::lround(255 * colour[c + 1]))) > kNear)
      return false;
  return true;
}

// The picture's next drawing writes its own progress into the status text, so what was
// picked also stays beside the pointer until the pointer moves on.
void Oxel3D::showPicked(const QString &text, QPointF at) {
  mPickedText = text;
  mPickedAt = at;
  QString line = text;
  updateStatusText(line.replace(QLatin1Char('\n'), QStringLiteral("  ")).toStdString());
  QToolTip::showText(mDrawBox->mapToGlobal(at.toPoint()), text, mDrawBox);
}

void Oxel3D::showPickedAgain() {
  if (!mPickedText.isEmpty())
    showPicked(mPickedText, mPickedAt);
}

// --- background

void Oxel3D::applyBackgroundColor(long colour, bool bRepaint) {
  setTitleTextBoxColors(colour);
  mView->setBackgroundColor(colour);
  setRedrawNeeded();
  if (bRepaint) {
    mSuspendPainting = false;
    paintNow();
  }
}

void Oxel3D::chooseBackgroundColor() {
  forms::CommonDialog dialog;
  dialog.DialogTitle = "Choose color for background";
  dialog.Color = mView->BackgroundColor();
  dialog.ShowColor();
  applyBackgroundColor(dialog.Color, true);
}

void Oxel3D::setBackgroundColorForControls(long) {
  for (QWidget *child : findChildren<QWidget *>())
    (void)child;
}

// --- help and about

void Oxel3D::showHelp() {
  if (!bHelpFileIsSet())
    return;
  forms::CommonDialog dialog;
  dialog.HelpFile = QString::fromStdString(mHelpFile);
  dialog.HelpCommand = forms::cdlHelpFinder;
  dialog.HelpContext = mHelpContextId;
  dialog.ShowHelp();
}

void Oxel3D::ShowAboutBox() {
  frmAbout about(this);
  about.exec();
}

} // namespace oxel
