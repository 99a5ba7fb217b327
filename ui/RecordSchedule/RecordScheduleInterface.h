#pragma once
// The recording schedule module ("RecordSchedule"): names, pictures and the page of the module.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CRecordSchedule;

class CRecordScheduleInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CRecordScheduleInterface)

public:
    CRecordScheduleInterface();
    ~CRecordScheduleInterface() override;
    CRecordScheduleInterface(const CRecordScheduleInterface&) = delete;
    CRecordScheduleInterface& operator=(const CRecordScheduleInterface&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetOperatorView() override;
    void InitUi() override;
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override;

private:
    CRecordSchedule* m_pRecordSchedule = nullptr;
};
} // namespace Tessel
