#pragma once
// The project file commands as the File menu runs them: what a refused open or a failed
// save returns is told to the analyst through the installed prompts, so a test reads it where
// the analyst sees it.
#include <string>

#include "main/core/AnalystPrompts.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/RtError.h"

namespace kova::test {

inline void OpenTheWorkspaceTellingWhy() {
  if (const std::string refusal = modGlobalizedRoutines::OpenTheWorkspace(); !refusal.empty())
    kova::Prompts().Tell(refusal);
}

template <class Save> bool SaveTellingWhy(Save &&save) {
  try {
    return save();
  } catch (const vbrt::RtError &failure) {
    kova::Prompts().Tell(failure.Description());
  }
  return false;
}

inline bool SaveTheWorkspaceTellingWhy() {
  return SaveTellingWhy([] { return modGlobalizedRoutines::SaveTheWorkspace(); });
}

inline bool SaveTheWorkspaceAsTellingWhy(const std::string &newPath) {
  return SaveTellingWhy([&] { return modGlobalizedRoutines::SaveTheWorkspaceAs(newPath); });
}

} // namespace kova::test
