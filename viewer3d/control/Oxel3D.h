#pragma once
// Identity of the 3D viewer control library.
namespace oxel {
const char *ProgramIdentifier();
}
