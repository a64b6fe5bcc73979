#pragma once
// Flags that event handlers test first, so that filling controls in code does not start
// the work a click by the analyst would start. Whoever sets a flag clears it afterwards.
class clsEventSuppression {
public:
  bool SwitchingContaminants() const { return mvarSwitchingContaminants; }
  void setSwitchingContaminants(bool value) { mvarSwitchingContaminants = value; }
  bool ControlledLoadOfKOVAFile() const { return mvarControlledLoadOfKOVAFile; }
  void setControlledLoadOfKOVAFile(bool value) { mvarControlledLoadOfKOVAFile = value; }
  bool SwitchingLayersOnlySoNoPolygonEvent() const { return mvarSwitchingLayersOnly; }
  void setSwitchingLayersOnlySoNoPolygonEvent(bool value) { mvarSwitchingLayersOnly = value; }

private:
  bool mvarSwitchingContaminants = false;
  bool mvarControlledLoadOfKOVAFile = false;
  bool mvarSwitchingLayersOnly = false;
};
