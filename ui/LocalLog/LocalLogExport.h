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
class QXmlStreamReader;

namespace OxelGUIToolkit
{
class CTreeViewItem;
class CTreeViewModel;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CFcLogSearchObject;
class CLogThumbnails;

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
    // The recorded path below the opened file's folder; empty for one that would leave it.
    QString LocalPicturePath(const QString& recorded) const;
    // A row of a loaded entry: unticked, with the shared placeholder until the list shows it.
    OxelGUIToolkit::CTreeViewItem* NewLoadedRow();
    // False, with the rows made so far dropped, once the rows read so far and the characters they came from would
    // take more memory than the load may.
    bool Affordable(qint64 characters);
    // Tells the operator why the opened file gave no rows, or that it ended before its last entry, or that texts
    // of it were cut.
    void ShowLoadOutcome();
    // A text of the opened file as a row holds it: cut to `longest` characters, which is noted for the notice.
    QString Bounded(const QString& text, int longest);
    // The text of the element the reader is at, read as readElementText reads it, but never more of it than
    // `longest` characters and one more (a runaway text is not copied whole).
    QString ReadBoundedElementText(QXmlStreamReader& reader, int longest);

    // Why the last load gave no rows.
    enum class LoadProblem
    {
        None,
        NoLogName,
        Unreadable,
        NotAlarmLog,
        ForeignHeader,
        NoEntries,
        Damaged,
        TooLarge,
    };

    Ui_CLocalLogExportClass* m_pUi;
    QPointer<CFcLogSearchObject> m_pSearch;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listItems;
    bool m_bAdvanced = false;
    OxelGUIToolkit::CTreeViewModel* m_pModel = nullptr;
    QString m_strFilePath;
    bool m_bSearchMode;
    bool m_bOnlyChecked = false;
    // Open mode: the thumbnails of the rows on show.
    CLogThumbnails* m_pThumbnails = nullptr;
    // Set by the load on its pool thread, read once it has finished.
    LoadProblem m_eLoadProblem = LoadProblem::None;
    QString m_strLoadError;
    // Why the export that just ended failed, as its writer tells it.
    QString m_strWriteError;
    bool m_bLoadCut = false;
    bool m_bFieldsCut = false;
    qint64 m_iLoadAllowance = 0;
};
} // namespace Tessel
