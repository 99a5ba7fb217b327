#pragma once
// The alarm sound list of the event pages: the page's own fixed sound, then the operator's custom sounds.

#include <QtCore/QString>

#include <utility>
#include <vector>

class QComboBox;

namespace EventPage
{
// Refills the list and selects the entry of `selected` (none when absent); empty without client settings.
void FillSoundList(QComboBox* combo, const QString& fixedText, unsigned int fixedType, unsigned int selected);
// The same with several fixed sounds, in their order.
void FillSoundList(QComboBox* combo, const std::vector<std::pair<QString, unsigned int>>& fixed,
                   unsigned int selected);
} // namespace EventPage
