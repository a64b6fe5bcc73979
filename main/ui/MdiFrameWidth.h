#pragma once
// The width a child window frame of the main window needs so that the window inside it
// keeps the width it was designed for (its labels and boxes are placed for that width).
class QMdiSubWindow;

// Pixels: the designed content width (twips) plus the frame's borders on both sides.
int MdiFrameWidthFor(const QMdiSubWindow &frame, double contentWidthTw);
