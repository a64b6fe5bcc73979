/*
 * Converts between QImage and bottom-up rows of blue, green and red bytes, and scales such
 * pictures. Create sizes the buffer and must succeed before At is used, since At does no range
 * check. FromImage and ToImage each flip the rows, so a round trip stays upright, while Resample
 * works in stored rows throughout and needs no flip.
 */
#include "platform/forms/Dib24.h"

#include <algorithm>
#include <cmath>

namespace forms {

bool Dib24::Create(int width, int height) {
  mWidth = 0;
  mHeight = 0;
  mBits.clear();
  if (width < 1 || height < 1)
    return false;
  mWidth = width;
  mHeight = height;
  mBits.assign(std::size_t(BytesPerScanLine(width)) * std::size_t(height), 0);
  return true;
}

Dib24 Dib24::FromImage(const QImage &image) {
  return FromImage(image, image.width(), image.height());
}

Dib24 Dib24::FromImage(const QImage &image, int width, int height) {
  Dib24 dib;
  if (!dib.Create(width, height))
    return dib;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < height && y < rgb.height(); ++y) {
    const int row = height - 1 - y; // bottom-up
    const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
    for (int x = 0; x < width && x < rgb.width(); ++x) {
      dib.At(row, 3 * x) = std::uint8_t(qBlue(line[x]));
      dib.At(row, 3 * x + 1) = std::uint8_t(qGreen(line[x]));
      dib.At(row, 3 * x + 2) = std::uint8_t(qRed(line[x]));
    }
  }
  return dib;
}

QImage Dib24::ToImage() const {
  if (IsEmpty())
    return {};
  QImage image(mWidth, mHeight, QImage::Format_RGB32);
  for (int y = 0; y < mHeight; ++y) {
    const int row = mHeight - 1 - y;
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < mWidth; ++x)
      line[x] = qRgb(At(row, 3 * x + 2), At(row, 3 * x + 1), At(row, 3 * x));
  }
  return image;
}

std::optional<Dib24> Dib24::Resample(int newHeight, int newWidth) const {
  Dib24 out;
  if (IsEmpty() || !out.Create(newWidth, newHeight))
    return std::nullopt;
  // The steps below are less than 1 even at equal sizes, so the general path would blend the
  // pixels of an unchanged picture.
  if (newWidth == mWidth && newHeight == mHeight) {
    out.mBits = mBits;
    return out;
  }
  // From width 4 to 8 the step is 0.375, so the last column samples at 2.625, between columns 2
  // and 3.
  const double sx = double(mWidth - 1) / newWidth;
  const double sy = double(mHeight - 1) / newHeight;
  // A picture one pixel wide or high has no second row or column to blend with; its
  // weight is 0 there, so the last one stands in rather than reading past the rows.
  const int lastRow = mHeight - 1, lastCol = mWidth - 1;
  for (int i = 0; i < newHeight; ++i) {
    const double y = i * sy;
    const int r = int(y);
    const double fy = y - r;
    const int r1 = std::min(r + 1, lastRow);
    for (int j = 0; j < newWidth; ++j) {
      const double x = j * sx;
      const int c = int(x);
      const double fx = x - c;
      const int c1 = std::min(c + 1, lastCol);
      for (int k = 0; k < 3; ++k) {
        // The vertical blend is rounded before the horizontal one uses it: 10 and 13 at weight 0.5
        // give 11.5, which goes on as 12.
        const double left = std::nearbyint((1 - fy) * At(r, 3 * c + k) + fy * At(r1, 3 * c + k));
        const double right = std::nearbyint((1 - fy) * At(r, 3 * c1 + k) + fy * At(r1, 3 * c1 + k));
        const double v = std::nearbyint((1 - fx) * left + fx * right);
        out.At(i, 3 * j + k) = std::uint8_t(std::clamp(v, 0.0, 255.0));
      }
    }
  }
  return out;
}

} // namespace forms
