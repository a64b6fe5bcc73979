#pragma once
// A result picture into a report: the picture's own content saved as a JPEG beside the
// report and referenced from it. The analyst's clipboard is never used for this.
#include <string>

class QWidget;

namespace modPbxToBMPorJPG {

// Saves what the widget shows (its client area, no frame) as a JPEG file, replacing a file
// there only by a whole new picture; false with error set when it cannot be written.
bool SavePictureBoxAsJpeg(QWidget &picture, const std::string &jpegPath, std::string &error);

} // namespace modPbxToBMPorJPG

namespace modHTMLOutput {

// Saves the picture as <reportDirectory>/<jpegFileName> and appends its image line to
// the report. A name that exists already or is no plain file name is refused with "The
// file name (<name>) is invalid for exporting image. "; a picture that cannot be saved
// says so and adds no line. True when the picture is in the report.
// A picture name of the report folder that no file holds yet: "pic", the date-time stamp
// and ".jpg", with "_2", "_3" ... before ".jpg" when pictures were added within a second.
std::string NewPictureFileName(const std::string &reportDirectory);
bool AddPictureToReport(const std::string &reportName, const std::string &reportDirectory, QWidget &picture,
                        const std::string &jpegFileName);

} // namespace modHTMLOutput
