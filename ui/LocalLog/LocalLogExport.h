#pragma once
// The alarm log tool's page: in search mode it searches the client's face capture and face-comparison alarms and
// exports the listed rows with their pictures; in open mode it lists such an exported file again and narrows it.

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QFrame>

#include <vector>

class Ui_CLocalLogExportClass;
class QModelIndex;

namespace OxelGUIToolkit
{
class CTreeViewItem;
class CTreeViewModel;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CFcLogSearchObject;

class CLocalLogExport : public QFrame
{
    Q_OBJECT

public:
    CLocalLogExport(QWidget* parent, bool searchMode);
    ~CLocalLogExport() override;

    // The opened file's folder, separator included.
    QString GetLocalLogPicFolderPath() const;
    // The loading job, on a pool thread; the readers append to the row list.
    void WaitForLoadLocalLog();
    void PraseLocalCSVLog();
    void PraseLocalXMLLog();

signals:
    void SignalStopChase();
    void SignalOver(bool bOutofMax);

public slots:
    void OnExportPicBtnClicked();
    void on_pSearchBtn_clicked();
    void OnExportAllBtnClicked();
    void OnExportCheckedClicked();
    void OnAdvancedClicked();
    void OnResetBtnClicked();
    void OnImportBtnClicked();

private slots:
    void GetValidUserID(std::vector<unsigned int>& vsUserIDs) const;
    void OnSetErrorMsgToView();
    void OnBackUp(const QString& strXmlName);
    void OnWriteOver(int code);
    void OnBackOver();
    void OnDownloadOver(int iFirstErrorCode, int iSecondErrorCode);
    void OnProcessClientLog(bool bOutofMax);
    void OnMemoryNotEnough();
    void OnClientClearFilter();
    void OnClientFilterWithKeyWords();
    void OnClickAction(const QModelIndex& miIndex);

private:
    void InitFrame();
    void InitModels();
    void RunBackupDialog();
    void SetAdvancedVisible(bool visible);
    // Column 1's thumbnail of the recorded snapshot path, or the placeholder.
    void LoadThumbnail(OxelGUIToolkit::CTreeViewItem* row, const QString& recorded) const;
    // The recorded path below the opened file's folder; empty for one that would leave it.
    QString LocalPicturePath(const QString& recorded) const;

    Ui_CLocalLogExportClass* m_pUi;
    QPointer<CFcLogSearchObject> m_pSearch;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listItems;
    bool m_bAdvanced = false;
    OxelGUIToolkit::CTreeViewModel* m_pModel = nullptr;
    QString m_strFilePath;
    bool m_bSearchMode;
    bool m_bOnlyChecked = false;
};
} // namespace Tessel
