#pragma once
// The alarm-panel guide's welcome page; its "Enter Wizard" stands for the dialog's Next.

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

#include <memory>

namespace Ui
{
class CAlarmHostHomeClass;
}

namespace Tessel
{
class CAlarmHostHomePage : public CAbstractPageWidget
{
    Q_OBJECT

public:
    explicit CAlarmHostHomePage(QWidget* parent);
    ~CAlarmHostHomePage() override;

    int GetPageType() const override { return kHomePage; }
    void LoadHomePageByTypeAndLanguage();

signals:
    void SignalEnterClicked();

public slots:
    void OnEnterClicked();

private:
    std::unique_ptr<Ui::CAlarmHostHomeClass> m_pUi;
    QString m_strBackground;
};
} // namespace Tessel
