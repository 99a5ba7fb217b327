#pragma once
// The recording schedule module ("RecordSchedule"): names, pictures and the page of the module.

#include "ui/MainWindow/ModulePageEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CRecordSchedule;

class CRecordScheduleInterface : public CModulePageEntry<CRecordSchedule>
{
    Q_DECLARE_TR_FUNCTIONS(CRecordScheduleInterface)

public:
    CRecordScheduleInterface();
    ~CRecordScheduleInterface() override;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;

protected:
    void UpdatePage(CRecordSchedule& page) override;
    bool PageIsWorking(const CRecordSchedule& page) const override;
};
} // namespace Tessel
