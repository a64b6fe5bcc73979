#pragma once
// Writing the 3D picture out: as a JPEG file at full quality and on the program's printer
// on one page. The picture is the finished frame the view last showed, titles included,
// so output never renders the scene again.
#include <QImage>

#include <string>

namespace forms {
class PrinterCanvas;
}

namespace oxel::modImageOutput {

// Empty on success; otherwise "Failed to save the picture to the file: '<file>'", also
// written to the error log. An existing file is replaced only by a complete picture and
// keeps its permissions and its access and modification times.
std::string SavePictureToJPEGFile(const QImage &picture, const std::string &fileName);

// Where the picture lands on the page, in the printer's scale units: its natural size
// (a screen pixel is 15 twips) when that fits the page width, else exactly page-wide with
// the picture's proportions. Only the width is compared with the page.
struct PrintedSize {
  double width = 0;
  double height = 0;
  bool natural = true;
};
PrintedSize DestinationSize(int pictureWidth, int pictureHeight, const forms::PrinterCanvas &printer);

// Prints the picture at the top left of one page and sends the job. A job that fails is
// thrown away, logged and reported once with false: a failed print never looks printed.
bool PrintImageToFitPage(const QImage &picture, forms::PrinterCanvas &printer, std::string &message);

// Fills a 24-bit picture with noise: grey, one random byte per pixel in all three
// channels; otherwise blue 0 and random red and green. The numbers come from a generator
// of its own, seeded from the clock: the process's random sequence, which the program and
// its libraries share, is left exactly where it was.
void RandomiseBits(QImage &picture, bool bGrey);

} // namespace oxel::modImageOutput
