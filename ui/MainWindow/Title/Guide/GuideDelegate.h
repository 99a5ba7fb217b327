#pragma once
// The general guide's delegate: a home page of feature tiles and the device, group and recording schedule page.

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CGuideDelegate : public CAbstractGuideDelegate
{
    Q_DECLARE_TR_FUNCTIONS(CGuideDelegate)

public:
    explicit CGuideDelegate(Ui::CGuideDialogClass* form);

    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;
};
} // namespace Tessel
