#pragma once

namespace Tessel
{
// Registers the control panel's placeholder pictures, once.
void InitControlPanelResources();
} // namespace Tessel
