#pragma once
// How the library's routines tell the analyst what they refused or could not do: a note
// with an OK button. The library's computations never show a window themselves: the notes
// go through the installed messages, which the windows library installs with its windows
// (a message box each); until then (tools, headless tests) a note goes to the error stream.
#include <optional>
#include <string>
#include <vector>

namespace plova {

// A note: its text, whether it carries the information icon, and its title (none: the
// program's own).
struct Note {
  std::string text;
  bool information = false;
  std::optional<std::string> title;
};

class LibraryMessages {
public:
  virtual ~LibraryMessages() = default;
  virtual void Tell(const Note &note);
};

// The installed messages (the error stream until windows install theirs).
LibraryMessages &Messages();
// Installs messages the caller keeps alive and gives back the previous ones, so a scope can
// put them back; null restores the error stream.
LibraryMessages *InstallLibraryMessages(LibraryMessages *messages);

// Shorthand for Messages().Tell(note).
void Tell(const Note &note);
// An information note titled "KOVA".
void Inform(const std::string &text);

// Names for a message: A, A and B, A, B and C.
std::string AndList(const std::vector<std::string> &names);
// The same with each name in double quotation marks: "A", "A" and "B", "A", "B" and "C".
std::string QuotedList(const std::vector<std::string> &names);

// What the note under a result table says of a total that is a value although pathways it
// combines show NA: "The Total of Arsenic leaves out Inhalation, which shows NA." (", which
// show NA." for several), `total` being the total's column heading.
std::string TotalLeavesOut(const std::string &total, const std::string &name,
                           const std::vector<std::string> &pathways);
// The same of a total that is NA because every pathway it combines shows NA: "The Total of
// Arsenic is NA: Food Ingestion and Inhalation show NA." ("shows" for one).
std::string TotalIsNA(const std::string &total, const std::string &name,
                      const std::vector<std::string> &pathways);

} // namespace plova
