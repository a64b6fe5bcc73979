#pragma once
// The text form of a saved view: one "key=value" line per setting after three header
// lines, CR LF between lines. The same text is stored in the project database (without
// the version line) and written to view files (with it), so views travel between
// projects and machines.
#include <string>

#include "platform/vbrt/Array.h"
#include "viewer3d/util/CViewSaver.h"

namespace oxel::modViewText {

// Keys every view text may hold besides the settings.
inline constexpr const char *kCommentKey = "COMMENT";
inline constexpr const char *kWhenSavedKey = "WHEN_SAVED";
inline constexpr const char *kSaveVersionKey = "SaveVersion";

// Stores the comment as the saver's last setting so far, its line breaks (typed as CR,
// LF or CR LF on any platform) kept on one line as markers; an empty comment on a saver
// without one adds nothing.
void setComment(CViewSaver &saver, const std::string &comment);
// The comment with its line breaks back as CR LF; empty when there is none.
std::string getComment(const CViewSaver &saver);
std::string whenSaved(const CViewSaver &saver);

// The database text, stamped with `when` (also stored as the last setting).
std::string getViewText(CViewSaver &saver, const std::string &when);
std::string getViewText(CViewSaver &saver);
// The file text: the database text plus the version line, without a final line end. A
// version read from an earlier file is not written twice.
std::string getFileText(CViewSaver &saver, const std::string &when);

// Writes the file text in the program's code page. The old file is replaced only once the
// new one is complete, so a failed write leaves it as it was; false with a message then.
bool writeViewFile(CViewSaver &saver, const std::string &path, std::string &message);

// Reads lines lBound+1 .. UBound (the first element is a header or unused); lines starting
// with "#" and blank lines are skipped; a key met again replaces the earlier value, so a
// text exported more than once still reads.
void parseViewLines(CViewSaver &saver, const vbrt::Array<std::string> &lines);
// Splits a database text at CR LF and parses it as the options window does.
void parseViewText(CViewSaver &saver, const std::string &text);
// A saver holding a view file's settings; a missing or unreadable file raises 53 / 75.
CViewSaver loadFromFile(const std::string &path);

} // namespace oxel::modViewText
