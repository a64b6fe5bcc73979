/*
 * Copies a contaminant's texts and values between the profile and caller's arrays, position by
 * position, with index 0 left out on both sides.
 */
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"

void clsHHToxicologicalProfile::BuildToxicologicalCharacteristicsFromArray(
    const vbrt::Array<std::string> &riskCharacteristics) {
  for (long i = 1; i <= 5; ++i)
    mTexts[static_cast<size_t>(i)] = riskCharacteristics(i);
}

void clsHHToxicologicalProfile::BuildToxicologicalInformationFromArray(
    const vbrt::Array<double> &riskParameters) {
  // Values are stored one by one: if element 20 is missing, values 1 to 19 are already new and the
  // rest still old.
  for (long i = 1; i <= kValueCount; ++i)
    mValues[static_cast<size_t>(i)] = riskParameters(i);
}

void clsHHToxicologicalProfile::ReturnToxicologicalInformationToAnArray(
    vbrt::Array<double> &riskParameters) const {
  riskParameters.Erase();
  // Both bounds count, giving 35 elements, so that value i sits at index i.
  riskParameters.ReDim(0, kValueCount);
  for (long i = 1; i <= kValueCount; ++i)
    riskParameters(i) = mValues[static_cast<size_t>(i)];
}

// Does not resize, so the caller must supply an array that reaches index 34.
void clsHHToxicologicalProfile::PutToxicologicalInformationIntoAnArray(
    vbrt::Array<double> &riskParameters) const {
  for (long i = 1; i <= kValueCount; ++i)
    riskParameters(i) = mValues[static_cast<size_t>(i)];
}
