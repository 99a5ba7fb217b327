#pragma once
// What the "Counting" and "PeopleCounting" module entries share: one people counting page, made on first opening
// with the entry's counting mode, and the module calls that do nothing. Each entry names itself in its own
// translation context.

#include "ui/MainWindow/ModuleEntry.h"

namespace Tessel
{
class CPeopleCountingEntry : public CPageModuleEntry
{
protected:
    CPeopleCountingEntry(bool smart, const SModuleEntryTexts& texts);
    QWidget* MakePage() const override;

private:
    bool m_bSmart;
};
} // namespace Tessel
