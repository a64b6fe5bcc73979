#pragma once
// The preview of a value class's Beta density that the "Beta Distribution" dialog and the
// painting window's value-class panel draw: the density graph (picture content 38) in the
// preview box, over a picture-properties record of its own.
class QObject;
namespace forms {
class PictureBox;
}

namespace priorwindows {

// Draws the Beta(alpha, beta) density into the box; a class without positive alpha and
// beta has no density, and its preview is an empty box. What cannot be drawn is left out.
void ShowBetaPreview(forms::PictureBox &box, QObject *referenceShape, QObject *owner, double alpha,
                     double beta);

} // namespace priorwindows
