#pragma once
// The alarm-panel guide's delegate: the welcome page, whose button stands for Next, and the guide page.

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CAlarmGuideDelegate : public CAbstractGuideDelegate
{
    Q_DECLARE_TR_FUNCTIONS(CAlarmGuideDelegate)

public:
    explicit CAlarmGuideDelegate(Ui::CGuideDialogClass* form);

    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;
};
} // namespace Tessel
