#pragma once
// What the creation of a project file needs of the progress window it runs under: the
// feedback of the work, showing and hiding the window, and the path of the project being
// made (the open routine reads it when it finds the window still up).
#include <string>

#include "main/core/Feedback.h"

namespace modDatabaseOperations {

class CreationProgress : public kova::Feedback {
public:
  virtual void ShowProgress() = 0;
  virtual void HideProgress() = 0;
  virtual void SetProjectBeingCreated(const std::string &path) = 0;
};

} // namespace modDatabaseOperations
