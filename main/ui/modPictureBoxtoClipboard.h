#pragma once
// Puts the picture of a picture box on the clipboard as a bitmap: the drawing as it shows
// on the screen, overlays and placed markers included.
namespace forms {
class PictureBox;
}

namespace modPictureBoxtoClipboard {

// Copies ScaleWidth x ScaleHeight pixels of the box from its top-left corner. The box
// has no border, so its client area and its whole window cover the same pixels, whatever
// useClientArea says. The copy works in pixels and leaves the box's scale mode as it was;
// the user scale itself is the caller's to restore.
void CopyPictureToClipboard(forms::PictureBox &box, bool useClientArea);

} // namespace modPictureBoxtoClipboard
