// The options window's commands on the picture and the view as a whole (background,
// zoom, digits, fonts, default view, the overview's view, the texture picture), and the
// Labels tab, the mirrors, the texture plane and the captions of two buttons.
#include <QPushButton>

#include "platform/forms/AppPaths.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "viewer3d/control/options/OptionsNumbers.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"
#include "viewer3d/scene/clsImageTextureOxel3D.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/util/modUtilities.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

using OptionsNumbers::numberText;
using OptionsNumbers::readNumber;

namespace {
// Commands that need input ask for it through a text prompt or the shared common dialog, and drop
// a cancelled or unusable answer. What is accepted is written to the view, its 3D text or the
// texture, or is only handed to mEvents, which may be null. The Load methods go the other way and
// fill the controls from a view. Most commands act on mvarCView3D, while the Labels tab and the
// reloads follow mvarCView3DCurrentlyViewing, which cmdViewofView_Click switches.
constexpr long kTitleFontFlags = 0x68003;
}

void frmOptions::cmdFontScale_Click() {
  if (!mvarCView3D || !mvarCView3D->Text3D())
    return;
  clsText3DOpenGL &text = *mvarCView3D->Text3D();
  const double current = text.dFontScaleFactor();
  const QString answer = askText(
      QStringLiteral(
          "Enter a factor by which to scale the base sizes for the axes labels.  A value of 1 reduces the "
          "size from the base, while a value larger than 1 will enlarge th esize.  The current value is ") +
          numberText(current) + QStringLiteral("."),
      QStringLiteral("Get Font Scale Factor"));
  double factor = 0;
  // With a current factor of 1, an answer of 2 goes through, while 0, -3, text that is not a
  // number, or 1 again ends here with no event raised.
  if (!readNumber(answer, factor) || factor <= 0 || factor == current)
    return;
  // The factor is stored before the event goes out, so a listener that reads the text object back
  // finds the new value.
  text.setdFontScaleFactor(factor);
  UpdateFontScaleButton(factor);
  if (mEvents)
    mEvents->FontScaleChange(factor);
}

void frmOptions::cmdNumberDigits_Click() {
  if (!mvarCView3D)
    return;
  const long current = mvarCView3D->NumberDigitsforLabels();
  const QString answer = askText(QStringLiteral("Enter the number of digits to show (current value is ") +
                                     QString::number(current) + QStringLiteral(") ."),
                                 QStringLiteral("Get Number of Digits for Labels"));
  double typed = 0;
  long digits = 0;
  // The tests run left to right: typed is set before it is rounded, and digits is set before it is
  // compared with current.
  if (!readNumber(answer, typed) || !OptionsNumbers::roundedWithin(typed, 1, kMaximumDigits, digits) ||
      digits == current)
    return;
  mvarCView3D->setNumberDigitsforLabels(digits);
  UpdateNumberDigitsShownButton(digits);
  if (mEvents)
    mEvents->NewNumberDigits(digits);
}

void frmOptions::cmdFontColor_Click() {
  // The count stays raised for as long as the dialog is up. Being a count and not a flag, it still
  // balances when prompts nest.
  ++mPromptDepth;
  const bool chosen = mCommonDialog->ShowColor();
  --mPromptDepth;
  // A cancelled dialog changes nothing.
  if (chosen && mEvents)
    mEvents->FontColorChange(mCommonDialog->Color);
}

void frmOptions::cmdTitleFont_Click() {
  // The dialog object is shared with the colour and texture commands, so what this one needs is
  // set on each call.
  mCommonDialog->Flags = kTitleFontFlags;
  ++mPromptDepth;
  const bool chosen = mCommonDialog->ShowFont();
  --mPromptDepth;
  if (!chosen || !mEvents)
    return;
  FontChoice font;
  font.name = mCommonDialog->FontName.toStdString();
  font.bold = mCommonDialog->FontBold;
  font.italic = mCommonDialog->FontItalic;
  font.size = mCommonDialog->FontSize;
  font.underline = mCommonDialog->FontUnderline;
  mEvents->TitleFontChange(font);
}

void frmOptions::cmdDefaultView_Click() {
  if (!mvarCView3D)
    return;
  setCursor(Qt::WaitCursor);
  mvarCView3D->RaiseSetViewtoDefault();
  LoadValuesIntoControls(mvarCView3DCurrentlyViewing);
  unsetCursor();
}

// The view and the caption are both picked from the flag's old value, before it flips. When the
// main view is being edited, a click moves to mvarCView3DofView and the button then offers "Modify
// Main View", the way back.
void frmOptions::cmdViewofView_Click() {
  CView3D *view = mbEditingViewofView ? mvarCView3D : mvarCView3DofView;
  const QString caption =
      mbEditingViewofView ? QStringLiteral("Modify View of View") : QStringLiteral("Modify Main View");
  mvarCView3DCurrentlyViewing = view;
  mCommands.cmdViewofView->setText(caption);
  mbEditingViewofView = !mbEditingViewofView;
  LoadValuesIntoControls(mvarCView3DCurrentlyViewing);
}

void frmOptions::cmdTexture_Click() {
  if (!mTexture)
    return;
  mCommonDialog->InitDir = forms::AppPaths::programFolder();
  mCommonDialog->DialogTitle = QStringLiteral("Open file with texture (current is ") +
                               QString::fromStdString(mTexture->sFilename()) + QStringLiteral(")");
  mCommonDialog->Filter = QStringLiteral("Pictures (*.bmp;*.ico;*.gif)|*.bmp;*.ico;*.gif");
  // Clearing the name keeps an earlier choice from being taken for a new one.
  mCommonDialog->FileName.clear();
  mCommonDialog->CancelError = false;
  ++mPromptDepth;
  const bool chosen = mCommonDialog->ShowOpen();
  --mPromptDepth;
  if (!chosen || mCommonDialog->FileName.isEmpty())
    return;
  // The texture keeps its picture unless the new one loads.
  const std::string oldName = mTexture->sFilename(), oldPath = mTexture->sPath();
  mTexture->setsFilename(mCommonDialog->FileName.toStdString());
  // The dialog's name is stored whole as the file name, so the old folder must not stay paired
  // with it.
  mTexture->setsPath(std::string());
  try {
    mTexture->SetBitmapArrayFromCurrentContainer();
  } catch (const vbrt::RtError &error) {
    // The load takes no argument and works from the stored names, so these go back before the old
    // picture is loaded again. An empty old name means there is nothing to reload, and a failure
    // of the reload is ignored so that the message still appears.
    mTexture->setsFilename(oldName);
    mTexture->setsPath(oldPath);
    if (!oldName.empty())
      vbrt::IgnoreErrors([&] { mTexture->SetBitmapArrayFromCurrentContainer(); });
    tell(QStringLiteral("The picture '") + mCommonDialog->FileName +
         QStringLiteral("' cannot be used as a texture: ") + QString::fromStdString(error.Description()));
  }
}

// --- labels

void frmOptions::txt_Labels_Commit(int element) {
  // Elements 1 to 5 are titles and go to the host; element 6 is the font scale and goes to the
  // view being edited. Other elements are ignored.
  CView3D *view = mvarCView3DCurrentlyViewing;
  if (!view || !mHost)
    return;
  if (element >= 1 && element <= 5) {
    mHost->setTitle(element, mTxtLabels[element]->text().toStdString());
    return;
  }
  if (element != 6 || !view->Text3D())
    return;
  double factor = 0;
  if (!readNumber(mTxtLabels[6]->text(), factor)) {
    vbrt::IgnoreErrors([&] { LoadLabelsInfo(view); });
    return;
  }
  clsText3DOpenGL &text = *view->Text3D();
  // The same rule as the Scaling tab's font box: a scale must be positive.
  if (factor <= 0) {
    tell(QStringLiteral("Scaling value must be positive"));
    mTxtLabels[6]->setText(numberText(text.dFontScaleFactor()));
    return;
  }
  // Committing an unchanged number raises no event.
  if (factor == text.dFontScaleFactor())
    return;
  text.setdFontScaleFactor(factor);
  if (mEvents)
    mEvents->FontScaleChange(factor);
}

void frmOptions::LoadLabelsInfo(CView3D *view) {
  if (!view)
    return;
  // Titles come from the host and so do not depend on the view passed in; only the scale in box 6
  // does.
  if (mHost)
    for (int element = 1; element <= 5; ++element)
      mTxtLabels[element]->setText(QString::fromStdString(mHost->title(element)));
  if (view->Text3D())
    mTxtLabels[6]->setText(numberText(view->Text3D()->dFontScaleFactor()));
}

// --- mirrors and texture

void frmOptions::LoadMirrorCView3D(CView3D *view) {
  if (!view)
    return;
  mCommands.chkShowMirrors->SetValue(view->bShowMirrors() ? forms::vbChecked : forms::vbUnchecked);
  mTxt[36]->setText(QString::number(view->NumberTimesMirrorsReflect()));
}

void frmOptions::chkShowMirrors_Click() {
  if (mvarCView3D)
    mvarCView3D->setbShowMirrors(mCommands.chkShowMirrors->Value() == forms::vbChecked);
}

void frmOptions::LoadTextureCView3D(CView3D *view) {
  if (!view)
    return;
  mTxt[34]->setText(numberText(view->NumberTimesTextureWidthFitsinBoundingCube()));
  mTxt[35]->setText(numberText(view->NumberTimesTextureHeightFitsinBoundingCube()));
  const int plane = static_cast<int>(view->getWhichPlaneToPasteTextureOn());
  // The plane's number is used as an array index, so a value outside 0 to 2 selects no button.
  // optTexture_Click casts the same index back, which ties the button order to the enum's values.
  if (plane >= 0 && plane <= 2)
    mCommands.optTexture[plane]->SetValue(true);
}

void frmOptions::optTexture_Click(int index) {
  if (mvarCView3D && index >= 0 && index <= 2)
    mvarCView3D->setWhichPlaneToPasteTextureOn(static_cast<enmPlane>(index));
}

// --- captions

void frmOptions::UpdateNumberDigitsShownButton(long digits) {
  // The ampersand makes G the button's shortcut key.
  mCommands.cmdNumberDigits->setText(QStringLiteral("Di&gits: ") + QString::number(digits));
}

void frmOptions::UpdateFontScaleButton(double scale) {
  mCommands.cmdFontScale->setText(QStringLiteral("Axes Font Scale: ") +
                                  QString::fromStdString(modUtilities::FormatNumber(scale, "0.00E+0")));
}

} // namespace oxel
