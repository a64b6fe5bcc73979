#include "platform/vbrt/TextFileEncoding.h"

#include "platform/vbrt/Cp1252.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace vbrt {

namespace {
constexpr std::size_t kPieceBytes = 1 << 16;
// The longest UTF-8 character, which may run across the end of a piece.
constexpr std::size_t kLongestCharacter = 4;
} // namespace

TextEncoding EncodingOfTextFile(const std::string &path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return TextEncoding::Utf8;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> piece(kPieceBytes);
  std::string unread; // the bytes not yet checked: the piece and the start of a character before it
  while (in) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    const std::streamsize got = in.gcount();
    if (got <= 0)
      break;
    unread.append(piece.data(), static_cast<std::size_t>(got));
    std::size_t at = 0;
    // A character that may go on in the next piece waits for it.
    while (at < unread.size() && (!in || unread.size() - at >= kLongestCharacter)) {
      const std::size_t length = Utf8CharacterLength(unread, at);
      if (length == 0)
        return TextEncoding::Cp1252;
      at += length;
    }
    unread.erase(0, at);
  }
  return IsValidUtf8(unread) ? TextEncoding::Utf8 : TextEncoding::Cp1252;
}

std::string TextAsUtf8(std::string bytes, TextEncoding encoding) {
  return encoding == TextEncoding::Cp1252 ? Cp1252ToUtf8(bytes) : bytes;
}

std::string WindowsTextNote(const std::string &file) {
  return file + " is not UTF-8 text: it was read as Windows-1252 (Western European) text, as a spreadsheet "
                "program on Windows saves CSV files, and its column names and values were stored as UTF-8.";
}

} // namespace vbrt
