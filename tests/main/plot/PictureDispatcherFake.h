#pragma once
// A picture dispatcher for tests: records the picture contents requested and the redraws.

#include <vector>

#include "main/plot/PictureDispatcher.h"

class PictureDispatcherFake : public plot::PictureDispatcher {
public:
  void InitiateMajorMappingFunctions(long pictureContent) override {
    requestedContents.push_back(pictureContent);
  }
  void MasterGraphControl() override { ++redraws; }

  std::vector<long> requestedContents;
  long redraws = 0;
};
