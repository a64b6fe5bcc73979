#pragma once
// Printing the plot window's current picture on the program's printer: the draw dispatcher
// drawing onto the printer instead of the canvas. The File menu's Print uses it.
namespace plot {

class PicturePrinter {
public:
  virtual ~PicturePrinter() = default;
  // Draws the current picture on the program's current printer and sends the job;
  // drawIn2D asks for the 2D picture even while the 3D view is on. False when nothing was
  // printed (the printer or the drawing said why).
  virtual bool PrintCurrentPicture(bool drawIn2D) = 0;
};

// The printer in use; never null.
PicturePrinter &CurrentPicturePrinter();
// Installs a printer (nullptr restores the default); gives the previous one.
PicturePrinter *SetPicturePrinter(PicturePrinter *printer);

} // namespace plot
