#pragma once
// The library's chemical parameter grid editor: a recordset of chemical parameters (the
// caller's, never closed here) in the window "Chemical Parameters", checked and written
// back when the window closes.
#include <memory>
#include <string>
#include <vector>

namespace dao {
class Recordset;
}
class frmHHToxicologicalEditor;

class ToxicologicalEditor {
public:
  ToxicologicalEditor();
  ~ToxicologicalEditor();
  ToxicologicalEditor(const ToxicologicalEditor &) = delete;
  ToxicologicalEditor &operator=(const ToxicologicalEditor &) = delete;

  // Lists indexed from 0: setting beyond the top grows the list (new entries 0 or empty), a
  // negative index changes nothing; reading outside 0 .. top raises 9. Both are kept only.
  long ToxicologicalIndexesToShow(long index) const;
  void setToxicologicalIndexesToShow(long index, long value);
  std::string FieldsToSuppress(long index) const;
  void setFieldsToSuppress(long index, const std::string &value);

  std::shared_ptr<dao::Recordset> IndexedToxicologicalRecordSet;

  // Shows the recordset until the analyst closes the window; nothing when no recordset is
  // set. "Add To Report" appends to the report file when its name is not empty.
  void ShowTheToxicologicalEditor(const std::string &reportDirectory, const std::string &reportName);

  // The window of the last call (none before the first).
  frmHHToxicologicalEditor *Window() const { return mWindow.get(); }

private:
  std::vector<long> mIndexes;
  std::vector<std::string> mFieldsToSuppress;
  std::unique_ptr<frmHHToxicologicalEditor> mWindow;
};
