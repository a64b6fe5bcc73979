/*
 * Holds one program-wide pointer to the installed windows and answers with a static do-nothing
 * object while that pointer is null.
 */
#include "main/ui/SampleDesignWindows.h"

namespace design {

namespace {
SampleDesignWindows *gInstalled = nullptr;
}

SampleDesignWindows &CurrentSampleDesignWindows() {
  static SampleDesignWindows none;
  return gInstalled ? *gInstalled : none;
}

SampleDesignWindows *SetSampleDesignWindows(SampleDesignWindows *windows) {
  SampleDesignWindows *previous = &CurrentSampleDesignWindows();
  gInstalled = windows;
  return previous;
}

} // namespace design
