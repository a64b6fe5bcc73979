#pragma once
// The step "Format": the analyst edits, one object at a time, the texts and fonts of the
// current picture's three titles and the fonts and number formats of its axes and colour
// legend; picking another object or "Apply" writes every value back into the picture's
// title and axis format sets, and "Apply" redraws the picture. The values are written back
// into exactly the sets and variants they were filled from.
#include <string>

#include "main/ui/FormatStepRules.h"
#include "main/ui/StepForm.h"

class clsAnalysisTypes;
class colAxisFormats;
class colTitles;

class frmStepFormat : public StepForm, public FormatStepValues {
  Q_OBJECT
public:
  // The objects, by the index of their option button.
  enum FormatObject {
    HorizontalAxis = 1,
    VerticalAxis,
    Legend,
    HorizontalTitle,
    VerticalTitle,
    PictureTitle
  };

  frmStepFormat();

  // Back to the picture title, with the number format list filled once.
  void InitializeFormat();
  // The map filler and the graph filler for the sets under `key` (a picture content number
  // as text, or a stored result's name); `pictureContent` chooses the texts.
  virtual void FillInTitleFormatInformation(const std::string &key, long pictureContent,
                                            colAxisFormats &axisFormats, long ecologicalDecisionBasis,
                                            colTitles &titles, clsAnalysisTypes &analysisTypes);
  virtual void FillInTheGraphFormatInformation(const std::string &key, long pictureContent, colTitles &titles,
                                               colAxisFormats &axisFormats, clsAnalysisTypes &analysisTypes,
                                               long ecologicalDecisionBasis);
  // Writes every value back into the sets the last filling came from.
  void WriteTheFormatInformation();
  // Takes the current object's text or number format and its font name from the controls.
  void ReadInTheFormatItemsFromTheForm();
  // Lets the analyst use the controls while `flag` holds (no canvas tool is in use) and
  // shows the current object; while it does not hold, the object's button is cleared.
  void SetupTheFormatOptions(bool &flag);

  // What the step is editing: the object, and the sets of the last filling.
  long CurrentFormatObject() const { return mlCurrentFormatObject; }
  const formatstep::FilledSets &Filled() const { return mFilled; }

  void optFormatType_Click(int index);
  void cmdApplyFormat_Click();
  void cmdEditFont_Click();
  void cmdEditLegend_Click();

private:
  void wireHandlers();
  bool NoCanvasEventInProgress() const;
  void Fill(const std::string &key, long pictureContent, bool map, const formatstep::TextVariants &texts,
            colTitles &titles, colAxisFormats &axisFormats);
  // The text (or number format) and the four font members of object `o`.
  struct ObjectMembers {
    std::string *text;
    std::string *fontName;
    long *fontSize;
    bool *bold;
    bool *italic;
  };
  ObjectMembers MembersOf(long object);

  long mlCurrentFormatObject = PictureTitle;
  bool mbSettingUpOptions = false;
  formatstep::FilledSets mFilled;
};
