#pragma once
// The System menu of the main title: lock, switch user, import and export of the client configuration file, and
// the slots that hand credentials and data to the other clients of the installation.

#include <OxelGUIToolkit/Menu.h>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>

class QAction;

namespace Tessel
{
class CAutoBackupDlg;

class CSystemMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    CSystemMenu(QAction* lockAction, QWidget* parent);
    ~CSystemMenu() override;

    // Answers the import and export file dialogs in place of the operator (tests); empty restores the dialogs.
    // Gets whether a target is asked for, the caption and the filter; returns the path, empty for none.
    using FileDialogHook = std::function<QString(bool save, const QString& caption, const QString& filter)>;
    static void SetFileDialogHook(FileDialogHook hook);

    // The synchronisation task run behind the wait dialog; no data moves yet.
    void OnSynTask();

signals:
    void SignalError(bool bSucc);

public slots:
    void OnSwitchUser();
    void OnImportConfigFile();
    void OnExportConfigFile();
    void OnRestoreDefaultPara();
    void OnImportDataFromACSClient();
    void OnExportDataToVideoWallClient();
    void OnDoorControl(unsigned int nEntity, int nType, bool bOpen);
    void OnShowError(bool bSucc);
    void OnAutoBackParamsConfig();
    void OnAutoBackupPathInvalid(QString strInfo);

private:
    // Database and device work, run on the pool behind the wait dialog; each keeps its result and the
    // worker's own error text for the GUI thread.
    void ImportTask(QString path);
    void ExportTask(QString path);
    void RestoreDefaultTask(int loginID);
    void RunTask(void (CSystemMenu::*task)(QString), const QString& path, QWidget* parent);
    // Tells the operator what an import of the file replaces; true when confirmed.
    bool ConfirmImport(const QString& path);

    QPointer<CAutoBackupDlg> m_pAutoBackupDlg;
    int m_iTaskResult = -1;
    QString m_strTaskError;
    // The key file password for the task that runs, emptied when it ends; the key file the import met.
    QString m_strKeyPassword;
    int m_iImportKeyFile = 0;
};
} // namespace Tessel
