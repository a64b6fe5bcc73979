#pragma once
// The main tool bar's picture tools: the cost lines and their query, measuring, zooming,
// shifting and restoring the picture, copying it, printing it and writing it to a file.
// Each gives false when it ends without the tool bar's closing steps.

namespace commands {

class MainWindowHost;

class PictureToolCommands {
public:
  explicit PictureToolCommands(MainWindowHost &host) : mHost(host) {}
  bool CostLinePointerTool();
  bool CostLineQueryTool();
  bool MeasuringTool();
  bool ZoomOutTool();
  bool ZoomInTool();
  bool ShiftPictureTool();
  bool RestoreTool();
  bool CopyToFileTool();
  // Runs the closing steps itself, inside the print job's error handling.
  bool PrintTool();
  bool CopyTool();

private:
  // Asks for the file of the picture's data and sets the export up in the step panel.
  void OutputToFile();

  MainWindowHost &mHost;
};

} // namespace commands
