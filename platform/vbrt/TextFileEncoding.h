#pragma once
// The encoding of a text file from outside (a sample file, a set-up file): UTF-8, or the
// Windows code page 1252 in which a spreadsheet program on Windows saves "CSV (comma
// delimited)". One decision holds for the whole file, so that a name reads the same on every
// line: a file whose every byte belongs to a valid UTF-8 character is UTF-8 (a byte-order mark
// is one), any other file is code page 1252 throughout.
#include <string>
#include <string_view>

namespace vbrt {

enum class TextEncoding { Utf8, Cp1252 };

// The encoding of the file's bytes, read piece by piece so that a large file takes little
// memory. Anything but a regular file, and a file that cannot be read, count as UTF-8: they
// are not opened here, and their readers report them.
TextEncoding EncodingOfTextFile(const std::string &path);

// The bytes of a file of that encoding as UTF-8 text.
std::string TextAsUtf8(std::string bytes, TextEncoding encoding);

// What the analyst is told, once, of a file read as code page 1252; `file` names it as a
// sentence starts ("The file samples.csv").
std::string WindowsTextNote(const std::string &file);

} // namespace vbrt
