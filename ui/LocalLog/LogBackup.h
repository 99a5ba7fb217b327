#pragma once
// "Backup Log": asks where a backup or export file is to be written and hands the path over when confirmed.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

class Ui_UiLogBackup;

class CLogBackup : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CLogBackup(QWidget* parent);
    ~CLogBackup() override;

    Ui_UiLogBackup* m_pUi;

signals:
    // Emitted before exec() returns, once, for a non-empty path.
    void SignalAccepted(const QString& path);

public slots:
    void OnAccepted();
};
