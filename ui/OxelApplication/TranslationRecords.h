#pragma once
// The start-up fill of the logic layer's translation records.

namespace Tessel
{
// Stores in every field of the six records the translation of its source text, as UTF-8 bytes, in the
// language installed now. Runs once on the GUI thread before any plug-in loads; the records are only read
// afterwards.
void FillTranslationRecords();
} // namespace Tessel
