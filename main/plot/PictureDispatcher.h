#pragma once
// The picture dispatcher and the draw dispatcher: the step panel hands them the picture
// content of the goal ("Show The Results"), and windows that change what a picture shows
// ask for it to be drawn anew.
namespace plot {

class PictureDispatcher {
public:
  virtual ~PictureDispatcher() = default;
  // Validates and loads the content's parameters, produces and draws the picture.
  virtual void InitiateMajorMappingFunctions(long pictureContent) = 0;
  // Draws the current picture anew on the plot window.
  virtual void MasterGraphControl() = 0;
  // Draws the current picture on the program's printer and sends the job; a failure is
  // raised as a run-time error with its description.
  // drawIn2D asks for the 2D picture even while the 3D view is on.
  virtual void MasterGraphControlOnThePrinter(bool drawIn2D) = 0;
  // The width and height of the user scale of the map last drawn on the canvas; both 0
  // while no map has been drawn.
  virtual void MapScaleSize(double &scaleWidth, double &scaleHeight) const {
    scaleWidth = 0;
    scaleHeight = 0;
  }
};

// The dispatcher in use (by default the producing dispatcher); never null.
PictureDispatcher &CurrentPictureDispatcher();
// Installs a dispatcher (nullptr restores the default); gives the previous one.
PictureDispatcher *SetPictureDispatcher(PictureDispatcher *dispatcher);

} // namespace plot
