#pragma once
// The alarm-panel guide's completion page; its "Real-time Alarm" link shows the alarm handling view and finishes
// the guide.

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

#include <memory>

namespace Ui
{
class CCurDealAlarmClass;
}

namespace Tessel
{
class CCurDealAlarm : public CAbstractPageWidget
{
    Q_OBJECT

public:
    explicit CCurDealAlarm(QWidget* parent);
    ~CCurDealAlarm() override;

    int GetPageType() const override { return kStepPage; }
    void LoadHomePageByTypeAndLanguage();

signals:
    void SignalCompleteClicked();

public slots:
    void OnOpenCurAlarm();

private:
    std::unique_ptr<Ui::CCurDealAlarmClass> m_pUi;
    QString m_strBackground;
};
} // namespace Tessel
