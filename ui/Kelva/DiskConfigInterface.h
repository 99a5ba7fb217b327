#pragma once
// The recorder edition's "Disk Management" module entry, in least form: it creates no page until the recorder edition
// builds it.

#include "ui/MainWindow/ModulePageEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CDiskConfigWidget;

class CDiskConfigInterface : public CModulePageEntry<CDiskConfigWidget>
{
    Q_DECLARE_TR_FUNCTIONS(CDiskConfigInterface)

public:
    CDiskConfigInterface();
    ~CDiskConfigInterface() override;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
};
} // namespace Tessel
