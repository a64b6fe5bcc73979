#pragma once
// What the analyst has selected in the main window: analysis type, medium, analyte, goal,
// step, how many contaminants the analyte box lists, and the cost-line pointer.
class clsSelectionState {
public:
  long AnalysisType() const { return mvarAnalysisType; }
  void setAnalysisType(long value) { mvarAnalysisType = value; }
  long MediaType() const { return mvarMediaType; }
  void setMediaType(long value) { mvarMediaType = value; }
  long Analyte() const { return mvarAnalyte; }
  void setAnalyte(long value) { mvarAnalyte = value; }
  long interview() const { return mvarInterview; }
  void setInterview(long value) { mvarInterview = value; }
  long Step() const { return mvarStep; }
  void setStep(long value) { mvarStep = value; }
  long NumberOfContaminantsInAnalyteComboBox() const { return mvarNumberInAnalyteBox; }
  void setNumberOfContaminantsInAnalyteComboBox(long value) { mvarNumberInAnalyteBox = value; }
  bool CostLinePointerOn() const { return mvarCostLinePointerOn; }
  void setCostLinePointerOn(bool value) { mvarCostLinePointerOn = value; }

private:
  long mvarAnalysisType = 0;
  long mvarMediaType = 0;
  long mvarAnalyte = 0;
  long mvarInterview = 0;
  long mvarStep = 0;
  long mvarNumberInAnalyteBox = 0;
  bool mvarCostLinePointerOn = false;
};
