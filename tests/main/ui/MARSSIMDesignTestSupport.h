#pragma once
// The locked MARSSIM survey design that the MARSSIM data analysis tests set up in a project.
#include <memory>

class clsMARSSIMSampleDesign;

namespace marssimtest {

// A locked design "Unit A" of class 1 on the current layer design (DCGLw 10, DCGLemc 20,
// LBGR 5, sigma 2.5, alpha and beta 0.05, 14 samples) over the survey unit the grid design
// laid out, the site from 0 to 10 both ways; added to the session's designs and made the
// current one.
std::shared_ptr<clsMARSSIMSampleDesign> AddTheLockedSurveyDesign();

} // namespace marssimtest
