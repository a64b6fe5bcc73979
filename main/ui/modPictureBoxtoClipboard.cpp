/*
 * Renders the box into an image and replaces the clipboard's content with it.
 */
#include "main/ui/modPictureBoxtoClipboard.h"

#include <QPixmap>
#include <cmath>

#include "platform/forms/Clipboard.h"
#include "platform/forms/PictureBox.h"

namespace modPictureBoxtoClipboard {

void CopyPictureToClipboard(forms::PictureBox &box, bool) {
  const int scaleMode = box.ScaleMode();
  // ScaleWidth and ScaleHeight answer in the current scale mode, so pixels must be set before they
  // are read as the grab's size.
  box.SetScaleMode(forms::vbPixels);
  const int width = static_cast<int>(std::lround(box.ScaleWidth()));
  const int height = static_cast<int>(std::lround(box.ScaleHeight()));
  const QImage bitmap = box.grab(QRect(0, 0, width, height)).toImage();
  forms::Clipboard::Clear();
  forms::Clipboard::SetImage(bitmap);
  box.SetScaleMode(scaleMode);
}

} // namespace modPictureBoxtoClipboard
