/*
 * Hands out the numbers of a library's output file in order, from one of two sources: the doubles
 * the library kept in memory, or the file's text. Reading starts with the doubles where they are
 * available and changes to the text for good at the first item not kept or the first skipped line.
 * CallEstimationLibrary surrounds the library call itself: the old output is deleted, the function
 * runs, and the presence of a new file decides whether there are results to read.
 */
#include "main/model/estimation/LibraryOutput.h"

#include "platform/gislib/WorkFiles.h"
#include "platform/vbrt/RtError.h"

#include <system_error>

namespace estimation {

void DeleteOutputFile(const std::filesystem::path &file) {
  std::error_code ec;
  // The result of the removal is not looked at; whether the file still exists decides, so a file
  // that was absent from the start passes.
  std::filesystem::remove(file, ec);
  if (std::filesystem::exists(file, ec))
    throw vbrt::RtError(75, "Path/File access error: the old " + file.filename().string() +
                                " cannot be removed.");
}

namespace {
// What the analyst can do when the library's results cannot be used.
const char *const kTryAgain = " Run the estimation again; if it fails again, check the estimation settings.";
} // namespace

LibraryOutput::LibraryOutput(const std::filesystem::path &file) : mName(file.filename().string()) {
  try {
    mWritten = gislib::TakeWrittenNumbers(file);
    if (mWritten) {
      // The view points into text owned by mWritten, which must therefore be held as long as this
      // object reads.
      mText = mWritten->text;
      mNumbersInUse = true;
      return;
    }
    mContent = gislib::ReadWholeFile(file);
    mText = mContent;
  } catch (const gislib::InputError &) {
    throw vbrt::RtError(53, "The results of the estimation (" + mName +
                                ") could not be read from the work folder. Check that the program's work "
                                "folder can be read and written, and try again.");
  }
}

namespace {
// A run of separators counts as one, so "1,,2" holds two items and no empty one between them.
bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}
} // namespace

void LibraryOutput::RaiseEnded() const {
  throw vbrt::RtError(62,
                      "The results of the estimation (" + mName + ") end before the last block." + kTryAgain);
}

// Stops right behind the item, before its separator: in "1.5, 2" the first call returns "1.5" and
// leaves the position at 3, on the comma. The returned view is good only while this object lives.
std::string_view LibraryOutput::NextItem() {
  while (mPosition < mText.size() && IsSeparator(mText[mPosition]))
    ++mPosition;
  if (mPosition >= mText.size())
    RaiseEnded();
  const std::size_t start = mPosition;
  while (mPosition < mText.size() && !IsSeparator(mText[mPosition]))
    ++mPosition;
  return mText.substr(start, mPosition - start);
}

void LibraryOutput::ReadTheTextFromHere() {
  // The text stays the library's copy; pass over the items already handed out.
  mNumbersInUse = false;
  // The text position is still 0 here, since nothing moves it while the numbers are in use;
  // passing mItem items brings the text level with the numbers.
  for (std::size_t i = 0; i < mItem; ++i)
    NextItem();
}

void LibraryOutput::Skip() {
  if (!mNumbersInUse)
    NextItem();
  else if (mItem < mWritten->Items())
    ++mItem;
  else
    RaiseEnded();
}

double LibraryOutput::Next() {
  if (mNumbersInUse) {
    if (mItem >= mWritten->Items())
      RaiseEnded();
    // An item that was not kept has no usable double, so this item and all later ones are parsed
    // from the text.
    if (mWritten->Kept(mItem))
      return mWritten->Value(mItem++);
    ReadTheTextFromHere();
  }
  double value = 0;
  const std::string_view item = NextItem();
  if (!gislib::ParseNumber(item, value))
    throw vbrt::RtError(13, "The results of the estimation (" + mName + ") hold \"" + std::string(item) +
                                "\" where a number belongs." + kTryAgain);
  return value;
}

bool LibraryOutput::SkipLine() {
  if (mNumbersInUse)
    ReadTheTextFromHere();
  // False only when nothing was left at the call; a last line without a line end still returns
  // true. After the last item of a line has been read, one call passes just the remainder of that
  // same line.
  if (mPosition >= mText.size())
    return false;
  while (mPosition < mText.size() && mText[mPosition] != '\n')
    ++mPosition;
  if (mPosition < mText.size())
    ++mPosition;
  return true;
}

} // namespace estimation

#include "platform/gislib/GisLib.h"

namespace estimation {

void CallEstimationLibrary(bool (*function)(const std::filesystem::path &),
                           const std::filesystem::path &folder, const std::string &outputName,
                           const std::string &method) {
  const std::filesystem::path output = folder / outputName;
  DeleteOutputFile(output);
  function(folder);
  // Only a file that is missing altogether is caught here. One that is cut short is found while
  // reading, when LibraryOutput raises 62.
  if (!std::filesystem::exists(output))
    RaiseMissingOutput(method, gislib::LastEstimationNote());
}

void RaiseMissingOutput(const std::string &method, const std::string &reason) {
  throw vbrt::RtError(53, method + " stopped without estimating the blocks: " +
                              (reason.empty() ? "the estimation library wrote no results" : reason) +
                              ". Check the sample values and the estimation settings (search neighborhood, "
                              "correlation model) and try again.");
}

} // namespace estimation
