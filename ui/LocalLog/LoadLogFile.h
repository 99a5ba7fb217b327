#pragma once
// "Log File": the viewer of exported client and device log files (XML or CSV), chosen with the path chooser or
// dropped onto the window, read on a pool thread and shown in the paged, filterable lists of the log search
// page. Shown without blocking.

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class Ui_CLoadLogFileUi;

namespace OxelGUIToolkit
{
class CTreeViewItem;
class CTreeViewModel;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CClientMoreWidget;
class CServerMoreWidget;

class LoadLogFile : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    enum CSVLogType
    {
        CSV_CLIENT_LOG = 0,
        CSV_DEVICE_LOG = 1,
    };

    explicit LoadLogFile(QWidget* parent);
    ~LoadLogFile() override;

    void InitModels();
    void LoadLocalLog(const QString& path);
    void LoadRemoteLog(const QString& path);
    // On the pool thread: the reader by the path.
    void WaitForLoadLocalLog();
    void WaitForLoadRemoteLog();
    void PraseCSVLog(CSVLogType type);
    void PraseLocalXMLLog();
    void PraseRemoteXMLLog();

    Ui_CLoadLogFileUi* m_pUi;

public slots:
    void OnClientClearFilter();
    void OnClientFilterWithKeyWords();
    void OnDeviceClearFilter();
    void OnDeviceFilterWithKeyWords();
    void OnClientMoreBtnClicked();
    void OnDeviceMoreBtnClicked();
    void OnComboBoxChanged(const QString& path);

protected:
    bool event(QEvent* event) override;

private:
    // Runs a reader on the global pool behind the modal wait dialog.
    void RunReader(void (LoadLogFile::*reader)());
    // Loads a path the operator chose (picked, typed or dropped).
    void Choose(const QString& path);
    void ShowNotMatch(const QString& path);
    void ShowUnreadable(const QString& path);
    // Tells the operator when the file just read broke off after `rows` entries.
    void ShowCut(int rows);

    OxelGUIToolkit::CTreeViewModel* m_pClientModel = nullptr;
    OxelGUIToolkit::CTreeViewModel* m_pDeviceModel = nullptr;
    QPointer<CClientMoreWidget> m_pClientMoreWidget;
    QPointer<CServerMoreWidget> m_pServerMoreWidget;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listItems;
    QString m_strFilePath;
    // The path chosen last, loaded or refused.
    QString m_strChosen;
    QVector<QStringList> m_vecCSVLines;
    bool m_bHideDeviceColumns = false;
    // The file read last broke off (malformed XML) after the rows it gave.
    bool m_bCut = false;
};
} // namespace Tessel
