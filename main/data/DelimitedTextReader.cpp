#include "main/data/DelimitedTextReader.h"

#include "platform/vbrt/Cp1252.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/TextFileEncoding.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace modDatabaseOperations {

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The first bytes of a UTF-8 file may end inside a character; that part is no text.
void CutPartOfACharacter(std::string &text) {
  std::size_t start = text.size();
  while (start > 0 && text.size() - start < 3 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
    --start;
  if (start > 0 && vbrt::Utf8CharacterLength(text, start - 1) == 0)
    text.resize(start - 1);
}
} // namespace

void RequireRegularFile(const std::string &path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status))
    vbrt::Raise(53, "File not found");
  if (!std::filesystem::is_regular_file(status))
    vbrt::Raise(75, std::filesystem::path(path).filename().string() +
                        " is not a regular file (it is a folder, a pipe or a device) and cannot be read");
}

DelimitedTextReader::DelimitedTextReader(const std::string &path, std::size_t maxBytes) {
  RequireRegularFile(path);
  std::ifstream in(path, std::ios::binary);
  if (!in)
    vbrt::Raise(53, "File not found");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  std::size_t wanted = size > 0 ? static_cast<std::size_t>(size) : 0;
  if (maxBytes != std::string::npos)
    wanted = std::min(wanted, maxBytes);
  mText.resize(wanted);
  in.read(mText.data(), static_cast<std::streamsize>(wanted));
  mText.resize(static_cast<std::size_t>(in.gcount()));
  // A spreadsheet's "CSV UTF-8" starts with a byte-order mark, which would otherwise stay
  // in the first column's name.
  if (mText.compare(0, sizeof kByteOrderMark - 1, kByteOrderMark) == 0)
    mText.erase(0, sizeof kByteOrderMark - 1);
  const bool whole = static_cast<std::streamoff>(in.gcount()) >= size;
  const vbrt::TextEncoding encoding =
      whole ? (vbrt::IsValidUtf8(mText) ? vbrt::TextEncoding::Utf8 : vbrt::TextEncoding::Cp1252)
            : vbrt::EncodingOfTextFile(path);
  mReadAsCp1252 = encoding == vbrt::TextEncoding::Cp1252;
  if (mReadAsCp1252)
    mText = vbrt::TextAsUtf8(std::move(mText), encoding);
  else if (!whole)
    CutPartOfACharacter(mText);
}

bool DelimitedTextReader::AtLineEnd() const {
  return mPos < mText.size() && (mText[mPos] == '\r' || mText[mPos] == '\n');
}

void DelimitedTextReader::SkipLineEnd() {
  if (mPos < mText.size() && mText[mPos] == '\r') {
    ++mPos;
    ++mLine;
    if (mPos < mText.size() && mText[mPos] == '\n')
      ++mPos;
  } else if (mPos < mText.size() && mText[mPos] == '\n') {
    ++mPos;
    ++mLine;
  }
}

void DelimitedTextReader::SkipBlanks() {
  while (mPos < mText.size() && IsBlank(mText[mPos]))
    ++mPos;
}

std::string DelimitedTextReader::ReadQuotedField(long recordLine) {
  const long openedOn = mLine;
  ++mPos; // the opening quote
  std::string field;
  for (;;) {
    const std::size_t quote = mText.find('"', mPos);
    if (quote == std::string::npos)
      vbrt::Raise(kUnclosedQuoteError,
                  "the double quote that opens a field on line " + std::to_string(openedOn) +
                      " is never closed (the record starts on line " + std::to_string(recordLine) + ")");
    for (std::size_t i = mPos; i < quote; ++i) {
      // Line breaks inside the field count as lines of the file: CR LF once.
      if (mText[i] == '\n' || (mText[i] == '\r' && (i + 1 >= mText.size() || mText[i + 1] != '\n')))
        ++mLine;
    }
    field.append(mText, mPos, quote - mPos);
    mPos = quote + 1;
    if (mPos < mText.size() && mText[mPos] == '"') { // a doubled quote is one quote of the text
      field += '"';
      ++mPos;
      continue;
    }
    break;
  }
  SkipBlanks();
  if (mPos < mText.size() && mText[mPos] != ',' && !AtLineEnd())
    vbrt::Raise(kTextAfterQuoteError,
                "on line " + std::to_string(mLine) +
                    " text follows the closing double quote of a field (a double quote inside a quoted "
                    "field is written twice)");
  return field;
}

std::string DelimitedTextReader::ReadPlainField() {
  const std::size_t start = mPos;
  while (mPos < mText.size() && mText[mPos] != ',' && !AtLineEnd())
    ++mPos;
  std::string field = mText.substr(start, mPos - start);
  while (!field.empty() && IsBlank(field.back()))
    field.pop_back();
  return field;
}

void DelimitedTextReader::ReadRecord(std::vector<std::string> &fields) {
  if (mPos >= mText.size())
    vbrt::Raise(62, "Input past end of file");
  const long recordLine = mLine;
  fields.clear();
  mWrittenWithBlanks.clear();
  for (;;) {
    const std::size_t written = mPos;
    SkipBlanks();
    const bool quoted = mPos < mText.size() && mText[mPos] == '"';
    fields.push_back(quoted ? ReadQuotedField(recordLine) : ReadPlainField());
    const std::size_t writtenLength = mPos - written;
    mWrittenWithBlanks.push_back(quoted || writtenLength == fields.back().size()
                                     ? std::string()
                                     : mText.substr(written, writtenLength));
    if (mPos < mText.size() && mText[mPos] == ',') {
      ++mPos;
      continue;
    }
    SkipLineEnd();
    return;
  }
}

const std::string &DelimitedTextReader::WrittenWithBlanks(std::size_t index) const {
  static const std::string none;
  return index < mWrittenWithBlanks.size() ? mWrittenWithBlanks[index] : none;
}

void DelimitedTextReader::SkipBlankLines() {
  for (;;) {
    const std::size_t text = mText.find_first_not_of(" \t", mPos);
    if (text == std::string::npos) {
      mPos = mText.size();
      return;
    }
    if (mText[text] != '\r' && mText[text] != '\n')
      return;
    mPos = text;
    SkipLineEnd();
  }
}

bool DelimitedTextReader::AtEndOfData() const {
  for (std::size_t i = mPos; i < mText.size(); ++i)
    if (mText[i] != '\r' && mText[i] != '\n')
      return false;
  return true;
}

} // namespace modDatabaseOperations
