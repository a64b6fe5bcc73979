// Noise pictures for the image output module.
#include "viewer3d/view/modImageOutput.h"

#include <chrono>
#include <cmath>
#include <random>

namespace oxel::modImageOutput {

void RandomiseBits(QImage &picture, bool bGrey) {
  if (picture.format() != QImage::Format_RGB888)
    picture = picture.convertToFormat(QImage::Format_RGB888);
  std::mt19937 generator(static_cast<std::mt19937::result_type>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ std::random_device{}()));
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  // A fraction times 255, rounded half to even as the runtime rounds.
  auto randomByte = [&] { return static_cast<uchar>(std::nearbyint(fraction(generator) * 255.0)); };
  for (int row = 0; row < picture.height(); ++row) {
    uchar *pixel = picture.scanLine(row);
    for (int column = 0; column < picture.width(); ++column, pixel += 3) {
      if (bGrey) {
        pixel[0] = pixel[1] = pixel[2] = randomByte();
      } else {
        pixel[0] = randomByte(); // red
        pixel[1] = randomByte(); // green
        pixel[2] = 0;            // blue
      }
    }
  }
}

} // namespace oxel::modImageOutput
