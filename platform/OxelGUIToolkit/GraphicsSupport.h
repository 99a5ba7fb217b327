#pragma once
// What the computer offers the toolkit's video drawing.

namespace OxelGUIToolkit
{
// Whether the Direct3D library the fisheye and panoramic views render with is present.
bool IsContainD3DDLL();
} // namespace OxelGUIToolkit
