/*
 * Joins the procedure and module names into one heading and hands it to the logger with the
 * error's description, number and line.
 */
#include "viewer3d/util/modErrorHandling.h"

#include "viewer3d/util/modLogger.h"

namespace oxel::modErrorHandling {

void HandleError(const std::string &moduleText, const std::string &procedureText,
                 const std::string &description, long number, long line, bool) {
  modLogger::LogError("Error in " + procedureText + " in " + moduleText, description, number, line, false);
}

} // namespace oxel::modErrorHandling
