#pragma once
// The recorder edition's "Import Camera" module entry, in least form: it creates no page until the recorder edition
// builds it.

#include "ui/MainWindow/ModulePageEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CCameraImportWidget;

class CImportCameraInterface : public CModulePageEntry<CCameraImportWidget>
{
    Q_DECLARE_TR_FUNCTIONS(CImportCameraInterface)

public:
    CImportCameraInterface();
    ~CImportCameraInterface() override;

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
