#pragma once
// The draw dispatcher: draws the current picture content (1 to 61) on the plot window's
// canvas or the printer. It prepares the plot window, creates a fresh map description,
// calls the content's set-up, tells what failed without ending the picture, then refreshes
// the command state; a failure turns the picture into the error screen (silently for the
// contents 3, 4, 21 and 22).
#include <memory>
#include <string>

class QObject;
class clsMapStructure;
namespace forms {
class Canvas;
}

namespace plot {

class PlotWindowSeam;
class MainWindowSeam;

// Draws CurrentPictureContent. aForm is the plot window (none: nothing of it is touched),
// the target is its canvas or the printer, aStatusBar the main window's status bar, the
// source the canvas a printout follows (none on screen), and the 2D-only flag keeps
// 3D-capable pictures flat.
void MasterGraphControl(PlotWindowSeam *aForm, forms::Canvas &apbxPictureBoxToPlotIn, QObject *aStatusBar,
                        forms::Canvas *apbxTheSourcePictureBox, bool abTwoDimensionalOnly);

// The map description of the picture last drawn (a fresh one before the first draw).
std::shared_ptr<clsMapStructure> CurrentMapDescription();

// The main window and plot window the drawing reaches (none: the dispatcher leaves menus,
// status bar and error screen alone and redraws nothing). Start-up installs them.
void SetDrawWindows(MainWindowSeam *mainWindow, PlotWindowSeam *plotWindow);
MainWindowSeam *DrawMainWindow();
PlotWindowSeam *DrawPlotWindow();

} // namespace plot
