#pragma once
// Control of what the toolkit finds of the computer's graphics, for tests only. System code never includes
// this header.

namespace OxelGUIToolkitSim
{
// What OxelGUIToolkit::IsContainD3DDLL answers: this platform has no Direct3D library, so false until set (and
// again after OxelGUIToolkitSim::Reset).
void SetContainD3DDLL(bool contains);
} // namespace OxelGUIToolkitSim
