#pragma once
// Text helpers of the viewer's 3D text.
#include <cstdint>
#include <string_view>

#include "platform/vbrt/Array.h"

namespace oxel::modDrawTextFunctions {

// The code-page bytes of a text at positions 1 to its length; an empty text raises 9.
void StringToCharacterArray(std::string_view text, vbrt::Array<std::uint8_t> &codes);

} // namespace oxel::modDrawTextFunctions
