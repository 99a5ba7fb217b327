#pragma once
// "Log File" of the recorder edition: a backed-up device log file, chosen or dropped, listed in the nine columns of
// the recorder's log list; each file's rows are added to those already shown.

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QString>

class Ui_CLoadKelvaLogFileUi;
class CKelvaLogModel;
class QModelIndex;

class LoadKelvaLogFile : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit LoadKelvaLogFile(QWidget* parent);
    ~LoadKelvaLogFile() override;

    void LoadRemoteLog(const QString& path);

    Ui_CLoadKelvaLogFileUi* m_pUi;

signals:
    void SignalOver();

public slots:
    void OnComboBoxChanged(const QString& path);
    // Opens the local clip or snapshot a row names; no click of the list is connected to it.
    void OnClickAction(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;

private:
    // The "Error" warning with the reason a file gives no rows.
    void ShowRefusal(const QString& reason);
    // Puts the chooser back on the file shown last after a refused one.
    void RestorePath();
    void RestorePath(const QString& refused);

    CKelvaLogModel* m_pModel;
    QString m_strPath; // the file whose rows were added last
};
