#include "main/data/DelimitedTextReader.h"

#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace modDatabaseOperations {

namespace {
// Line ends inside a quoted field: CR LF, a lone CR and a lone LF count once each.
long CountLineEnds(const std::string &text) {
  long n = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++n;
  return n;
}
} // namespace

DelimitedTextReader::DelimitedTextReader(const std::string &path, std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    vbrt::Raise(53, "File not found");
  // The whole file (or its first bytes) is read in one piece.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in) { // not seekable: read it as a stream
    in.clear();
    mText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (maxBytes < mText.size())
      mText.resize(maxBytes);
    return;
  }
  std::size_t wanted = size > 0 ? static_cast<std::size_t>(size) : 0;
  if (maxBytes != std::string::npos)
    wanted = std::min(wanted, maxBytes);
  mText.resize(wanted);
  in.read(mText.data(), static_cast<std::streamsize>(wanted));
  mText.resize(static_cast<std::size_t>(in.gcount()));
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

std::string DelimitedTextReader::ReadLine() {
  if (mPos >= mText.size())
    vbrt::Raise(62, "Input past end of file");
  std::size_t start = mPos;
  while (mPos < mText.size() && !AtLineEnd())
    ++mPos;
  std::string line = mText.substr(start, mPos - start);
  SkipLineEnd();
  return line;
}

std::string DelimitedTextReader::ReadField() {
  if (mPos >= mText.size())
    vbrt::Raise(62, "Input past end of file");
  while (mPos < mText.size() && (mText[mPos] == ' ' || mText[mPos] == '\t'))
    ++mPos;
  std::string field;
  if (mPos < mText.size() && mText[mPos] == '"') {
    ++mPos;
    std::size_t close = mText.find('"', mPos);
    if (close == std::string::npos)
      close = mText.size();
    field = mText.substr(mPos, close - mPos);
    mLine += CountLineEnds(field);
    mPos = close < mText.size() ? close + 1 : close;
    while (mPos < mText.size() && mText[mPos] != ',' && !AtLineEnd())
      ++mPos;
  } else {
    std::size_t start = mPos;
    while (mPos < mText.size() && mText[mPos] != ',' && !AtLineEnd())
      ++mPos;
    field = mText.substr(start, mPos - start);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
      field.pop_back();
  }
  if (mPos < mText.size() && mText[mPos] == ',')
    ++mPos;
  else
    SkipLineEnd();
  return field;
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

long CountDelimitedColumns(const std::string &line) {
  bool inQuotes = false;
  long commas = 0;
  for (char c : line) {
    if (c == '"')
      inQuotes = !inQuotes;
    else if (c == ',' && !inQuotes)
      ++commas;
  }
  return commas + 1;
}

} // namespace modDatabaseOperations
