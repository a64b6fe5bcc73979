#pragma once
// The draw half of the picture dispatcher: drawing the current picture content anew on the
// plot window or on the printer. The installed picture dispatcher forwards its drawing calls
// here, so the producers' side and the drawing side stay apart.
namespace plot {

// Draws the current picture content anew on the plot window's canvas through the draw
// dispatcher (nothing while the content is 0 or no plot window is installed).
void DrawCurrentPicture();
// Draws the current picture on the program's printer and ends the job; a picture that fails
// throws the job away and shows the error screen. drawIn2D asks for the 2D picture even
// while the 3D view is on. Without a plot window there is nothing to print from (91).
void DrawCurrentPictureOnThePrinter(bool drawIn2D);
// The width and height of the user scale of the map last drawn on the canvas; both 0 while
// no map has been drawn.
void CurrentMapScaleSize(double &scaleWidth, double &scaleHeight);

} // namespace plot
