/*
 * Converts the text to code page 1252 before copying, so each array position holds one character
 * rather than one byte of a UTF-8 sequence.
 */
#include "viewer3d/util/modDrawTextFunctions.h"

#include <string>

#include "platform/vbrt/Cp1252.h"

namespace oxel::modDrawTextFunctions {

void StringToCharacterArray(std::string_view text, vbrt::Array<std::uint8_t> &codes) {
  const std::string bytes = vbrt::Utf8ToCp1252(text);
  codes.ReDim(1, static_cast<long>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i)
    codes(static_cast<long>(i) + 1) = static_cast<std::uint8_t>(bytes[i]);
}

} // namespace oxel::modDrawTextFunctions
