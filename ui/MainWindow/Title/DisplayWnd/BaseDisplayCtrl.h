#pragma once
// The middle of a local file browser: the paged thumbnails of the last search, the record behind each one, and
// the operations on the selected ones. Saving copies elsewhere is shared by both pages: it asks for the target,
// checks the space and existing files, and copies on a worker thread behind a cancellable wait.

#include <OxelGUIToolkit/PicDataModel.h>

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <functional>

namespace Ui
{
class CExplorer;
}
namespace OxelGUIToolkit
{
class CPicLabelList;
class CPageInfo;
class CDateTimeEdit;
} // namespace OxelGUIToolkit
class CTreeViewWidget;
class QLabel;

class CBaseDisplayCtrl : public QFrame
{
    Q_OBJECT

public:
    // Keys of a thumbnail's pairs.
    enum PairKey
    {
        KEY_PATH = 257,
        KEY_NAME = 258,
        KEY_RECORD_ID = 259,
        KEY_CAMERA_ID = 260,
        KEY_TIME = 261,
    };
    // Answers the file dialogs in place of the operator (tests): folder (true) or file, the starting path.
    using FileDialogHook = std::function<QString(bool folder, const QString& start)>;

    CBaseDisplayCtrl(Ui::CExplorer& form, QWidget* parent);
    ~CBaseDisplayCtrl() override;

    virtual void SetPictureGroup() = 0;
    virtual bool SaveAs() = 0;
    virtual bool RemovePicture() = 0;
    virtual bool SendEmailWithFile() = 0;
    virtual void SearchPicture() = 0;

    // The save-as flow of the given sources; true once the copy ran, whatever its outcome.
    bool SaveAsFiles(QStringList sources, bool pictures, bool overwrite);
    bool GetSaveAsInfo(QStringList sources, QStringList& targets, bool pictures);
    static unsigned long GetTotalFilesSize(QStringList files);
    // 0 when the folder's volume has room or its space cannot be read, 2 when it has too little.
    static int CheckHDSpace(const QString& folder, unsigned long bytes);
    static bool IsFileExist(QStringList files, QStringList& existing);
    static QString GetFailedFileInfo(QStringList failed);
    void SetShowInfo(const QString& text);
    void ClickedPicWnd();

    OxelGUIToolkit::CPicLabelList* GetPicList() const { return m_pPicList; }
    const QList<unsigned int>& GetKeys() const { return m_lstKeys; }
    int GetResultCount() const { return m_iResultCount; }
    // The number of records the next ShowPicList shows (a search sets it).
    void SetResultCount(int count) { m_iResultCount = count; }
    const OxelGUIToolkit::CPicDataModel& GetDataModel() const { return m_dataModel; }
    static void SetFileDialogHook(FileDialogHook hook);

public slots:
    void OnSetPageInfo(unsigned int pages, unsigned int page);
    void OnLabelClicked();
    void OnSearch();
    void OnSaveAsFinished(bool result, const QStringList& failed);

signals:
    void StopSaveChase();

protected:
    enum class Target
    {
        Stop,   // nothing to search: a message was shown, or the row is unknown
        Empty,  // a row without ID: an empty result
        Camera, // the ID is a camera's
        Group,  // the ID is a group's
    };
    // Steps common to both searches: the time range and the tree's current row.
    bool ReadTimeRange(unsigned int& start, unsigned int& stop);
    Target ReadTarget(unsigned int& id, const QString& noSelection);
    // The thumbnails go; the paging bar is emptied.
    void ClearShown();
    // After the records are shown: page 1 when there is any.
    void SelectFirstPage();
    void Notice(const QString& text);
    // The keys of the selection, their items in the selection model.
    QList<unsigned int> SelectedKeys();
    QStringList SelectedPaths(const QList<unsigned int>& keys) const;
    // Rights 13 or 14 on every selected camera; false (nothing to save) on a refusal or an unknown camera.
    bool MayBackUp(const QList<unsigned int>& keys, int right);
    // Removes the selection from the index and its thumbnails; a record whose removal raised keeps its thumbnail.
    bool RemoveSelected(const QString& noSelection, const std::function<void(unsigned int)>& remove,
                        const char* errorFormat);
    bool EmailSelected(const QString& noSelection, const QString& tooLarge, const QString& subject,
                       const QString& body);
    static QString TimeText(qint64 seconds);

    Ui::CExplorer& m_form;
    OxelGUIToolkit::CPicLabelList* m_pPicList;
    OxelGUIToolkit::CPicDataModel m_dataModel;
    OxelGUIToolkit::CPicDataModel m_selectionModel;
    QList<unsigned int> m_lstKeys;
    int m_iResultCount = 0;
};
