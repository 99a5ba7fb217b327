#pragma once

namespace Tessel
{
// Registers the pictures that modules name and no module's own resources carry (Pictures.qrc), once. A static
// link keeps that resource only when something calls this.
void InitSharedPictures();
} // namespace Tessel
