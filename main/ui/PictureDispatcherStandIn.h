#pragma once
// STAND-IN for the picture dispatcher and the MARSSIM data analysis until those parts of
// the program exist: the step panel hands them the picture content of the goal through
// this interface. The default records the request, runs the panel's check and store for
// the content, and makes the content current.
#include <vector>

class PictureDispatcherStandIn {
public:
  virtual ~PictureDispatcherStandIn() = default;
  // Validates and loads the content's parameters, produces and draws the picture.
  virtual void InitiateMajorMappingFunctions(long pictureContent);
  // Runs the MARSSIM data analysis of the current design into the current report.
  virtual void PerformMARSSIMDataAnalysis() { ++marssimAnalyses; }

  std::vector<long> requestedContents;
  int marssimAnalyses = 0;
};

// The dispatcher the step panel uses; never null.
PictureDispatcherStandIn &PictureDispatcher();
// Replaces the dispatcher (nullptr restores the default); gives the previous one.
PictureDispatcherStandIn *SetPictureDispatcher(PictureDispatcherStandIn *dispatcher);
