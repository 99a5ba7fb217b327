#pragma once
// The recorder edition's guide delegate: its guide page alone, over the disk, camera import and recording
// schedule pages. Nothing in the system creates it.

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CGuideDelegateKelva : public CAbstractGuideDelegate
{
    Q_DECLARE_TR_FUNCTIONS(CAbstractGuideDelegate)

public:
    explicit CGuideDelegateKelva(Ui::CGuideDialogClass* form);

    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;
};
} // namespace Tessel
