/*
 * Routes notes for the analyst to whichever messages object is installed, and words the lists and
 * total notes they carry. The free Tell and Inform go through Messages, which falls back to the
 * error-stream object while gInstalled is null.
 */
#include "risklib/common/LibraryMessage.h"

#include <iostream>

namespace plova {

namespace {

LibraryMessages gErrorStream;
// Not owned: whoever installs an object must put the previous one back before destroying it.
LibraryMessages *gInstalled = nullptr;

} // namespace

void LibraryMessages::Tell(const Note &note) {
  std::cerr << (note.title && !note.title->empty() ? *note.title + ": " : std::string()) << note.text << '\n';
}

LibraryMessages &Messages() {
  return gInstalled ? *gInstalled : gErrorStream;
}

LibraryMessages *InstallLibraryMessages(LibraryMessages *messages) {
  LibraryMessages *previous = gInstalled;
  gInstalled = messages;
  return previous;
}

void Tell(const Note &note) {
  Messages().Tell(note);
}

void Inform(const std::string &text) {
  Tell({text, true, std::string("KOVA")});
}

std::string AndList(const std::vector<std::string> &names) {
  std::string list;
  // With A, B and C, k = 1 gets ", " and k = 2, the last, gets " and "; an empty list gives an
  // empty text.
  for (size_t k = 0; k < names.size(); ++k)
    list += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
  return list;
}

std::string QuotedList(const std::vector<std::string> &names) {
  std::vector<std::string> quoted;
  for (const std::string &name : names)
    quoted.push_back("\"" + name + "\"");
  return AndList(quoted);
}

std::string TotalLeavesOut(const std::string &total, const std::string &name,
                           const std::vector<std::string> &pathways) {
  return "The " + total + " of " + name + " leaves out " + AndList(pathways) +
         (pathways.size() == 1 ? ", which shows NA." : ", which show NA.");
}

std::string TotalIsNA(const std::string &total, const std::string &name,
                      const std::vector<std::string> &pathways) {
  return "The " + total + " of " + name + " is NA: " + AndList(pathways) +
         (pathways.size() == 1 ? " shows NA." : " show NA.");
}

} // namespace plova
