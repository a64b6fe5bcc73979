#pragma once
// A 24-bit picture in the byte layout of a device-independent bitmap: 3 bytes per pixel
// in the order blue, green, red, rows stored bottom-up, each row padded to a multiple of
// 4 bytes. The viewer's image output and texture code work on these bytes directly.
#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

namespace forms {

class Dib24 {
public:
  Dib24() = default;
  // A black picture; false (and an empty picture) for a size below 1.
  bool Create(int width, int height);
  // The pixels of an image (copied from its top-left corner, `width` x `height`).
  static Dib24 FromImage(const QImage &image);
  static Dib24 FromImage(const QImage &image, int width, int height);
  QImage ToImage() const;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  bool IsEmpty() const { return mWidth <= 0 || mHeight <= 0; }
  // (width × 3 + 3) with the two low bits cleared.
  static int BytesPerScanLine(int width) { return (width * 3 + 3) & ~3; }
  int BytesPerScanLine() const { return BytesPerScanLine(mWidth); }
  // The bytes, row 0 being the bottom row of the picture.
  std::uint8_t *Bits() { return mBits.data(); }
  const std::uint8_t *Bits() const { return mBits.data(); }
  std::size_t ByteCount() const { return mBits.size(); }
  // A byte by (stored row, byte in row).
  std::uint8_t &At(int row, int byteInRow) {
    return mBits[std::size_t(row) * BytesPerScanLine() + byteInRow];
  }
  std::uint8_t At(int row, int byteInRow) const {
    return mBits[std::size_t(row) * BytesPerScanLine() + byteInRow];
  }

  // A copy of the new size: the same bytes when the size is unchanged, else bilinear
  // resampling over the byte grid with halves rounded to even after each of the two
  // passes. Nothing for an impossible size.
  std::optional<Dib24> Resample(int newHeight, int newWidth) const;

private:
  int mWidth = 0;
  int mHeight = 0;
  std::vector<std::uint8_t> mBits;
};

} // namespace forms
