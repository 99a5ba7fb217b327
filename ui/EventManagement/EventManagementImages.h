#pragma once
// Registers the placeholder pictures of the event form (drawing, area and header buttons); the skin loaded at
// start-up replaces them. Safe to call more than once.

namespace Tessel
{
void InitEventManagementImages();
} // namespace Tessel
