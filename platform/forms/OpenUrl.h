#pragma once
// Opens a web address or a document with the desktop's default program. A failure is
// silent (the result says whether it was handed over). Tests replace the opener.
#include <QString>
#include <QUrl>
#include <functional>

namespace forms {

// An address ("https://…", "mailto:…") or a local file path.
bool OpenUrl(const QString &addressOrPath);
// A web page for the desktop's browser: only an http or https address with a host is
// handed over; anything else (a file: address, a local path, a program) is refused and
// gives false, so an address read from settings can never start a local program.
bool OpenWebAddress(const QString &address);
// Whether a text is such an address.
bool IsWebAddress(const QString &address);
// The address a text stands for (a local file path becomes a file: address).
QUrl UrlFor(const QString &addressOrPath);
// A local document with the desktop's program for its type. False, and nothing started, when the
// desktop names no program for that type (no default application for a workbook, say), or when it
// could not be handed over. A replaced opener decides alone.
bool OpenDocument(const QString &path);
// Whether the desktop, asked for its program for the type of a local file, names none. False
// where it cannot be asked (no desktop query installed, or one that does not answer).
bool DesktopNamesNoProgramFor(const QString &path);
// Replaces the opener (an empty function restores the desktop's).
void SetUrlOpener(std::function<bool(const QUrl &)> opener);

} // namespace forms
