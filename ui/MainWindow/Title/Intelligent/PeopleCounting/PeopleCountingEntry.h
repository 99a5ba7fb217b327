#pragma once
// What the "Counting" and "PeopleCounting" module entries share: one people counting page, made on first opening
// with the entry's counting mode, and the module calls that do nothing. Each entry names itself in its own
// translation context.

#include "ui/MainWindow/Title/Intelligent/IdleModuleInterface.h"

namespace Tessel
{
class CPeopleCountingDlg;

class CPeopleCountingEntry : public CIdleModuleInterface
{
public:
    ~CPeopleCountingEntry() override;

    QWidget* GetOperatorView() override;
    void InitUi() override;

protected:
    explicit CPeopleCountingEntry(bool smart);
    // The pictures of the frame ID's icon, registered first.
    static QPixmap Icon(const char* path);

private:
    bool m_bSmart;
    CPeopleCountingDlg* m_pPage = nullptr;
};
} // namespace Tessel
