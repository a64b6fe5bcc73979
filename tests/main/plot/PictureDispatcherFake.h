#pragma once
// A picture dispatcher for tests: records the picture contents requested and the redraws;
// a print draws one line on the program's printer and ends the job.

#include <string>
#include <vector>

#include "main/plot/PictureDispatcher.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/RtError.h"

class PictureDispatcherFake : public plot::PictureDispatcher {
public:
  void InitiateMajorMappingFunctions(long pictureContent) override {
    requestedContents.push_back(pictureContent);
  }
  void MasterGraphControl() override { ++redraws; }
  // Prints, or raises the scripted print error when one is given.
  void MasterGraphControlOnThePrinter(bool drawIn2D) override {
    ++prints;
    printsIn2D.push_back(drawIn2D);
    if (!printError.empty())
      vbrt::Raise(482, printError);
    forms::PrinterCanvas &printer = forms::PrinterCanvas::Instance();
    printer.Line(0, 0, 1000, 1000, 0);
    printer.EndDoc();
  }

  std::vector<long> requestedContents;
  long redraws = 0;
  long prints = 0;
  std::vector<bool> printsIn2D;
  std::string printError;
};

// The fake as the program's dispatcher while the object lives; the one before is put back.
struct InstalledPictureDispatcherFake {
  InstalledPictureDispatcherFake() = default;
  InstalledPictureDispatcherFake(const InstalledPictureDispatcherFake &) = delete;
  InstalledPictureDispatcherFake &operator=(const InstalledPictureDispatcherFake &) = delete;
  ~InstalledPictureDispatcherFake() { plot::SetPictureDispatcher(previous); }

  PictureDispatcherFake fake;
  plot::PictureDispatcher *previous = plot::SetPictureDispatcher(&fake);
};
