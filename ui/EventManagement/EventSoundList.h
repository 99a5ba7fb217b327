#pragma once
// The alarm sound list of the event pages: the page's own fixed sound, then the operator's custom sounds.

#include <QtCore/QString>

class QComboBox;

namespace EventPage
{
// Refills the list and selects the entry of `selected` (none when absent); empty without client settings.
void FillSoundList(QComboBox* combo, const QString& fixedText, unsigned int fixedType, unsigned int selected);
} // namespace EventPage
