/*
 * Hands out one shared, changeable settings object, built on first call.
 */
#include "main/model/AutofitSettings.h"

namespace model {

AutofitSettings &CurrentAutofitSettings() {
  static AutofitSettings settings;
  return settings;
}

} // namespace model
