#pragma once
// "Picture View": the pictures of one road traffic capture fetched from the device by name, one shown large, a
// strip of thumbnails for several, and the current one or all saved as JPEG files into a chosen folder.

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QByteArray>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

#include <functional>

class Ui_RoadTrafficPictureUi;

namespace OxelGUIToolkit
{
class CLabel;
}

namespace Tessel
{
struct RoadTrafficPictureStruct
{
    QString strName;
    QByteArray buffer; // the size the page gave, zero-filled before the fetch
    unsigned int uiSize = 0;
    QString strError; // empty when the fetch succeeded
    int nErrorCode = 0; // the device library's code of a failed fetch
};

// A thumbnail tile; it borrows its record's bytes.
class CRoadTrafficPictureArea : public QFrame
{
    Q_OBJECT

public:
    explicit CRoadTrafficPictureArea(int index, QWidget* parent = nullptr);

    void SetPictureParameter(const QByteArray* buffer, unsigned int size, const QString& error);
    void SetSelected();
    void ClearSelect();
    bool IsSelected() const { return m_bSelected; }
    int GetIndex() const { return m_nIndex; }
    OxelGUIToolkit::CLabel* GetLabel() const { return m_pLabel; }

signals:
    void SignalImageClicked(int index);

public slots:
    void OnSignalImageClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitUi();

    int m_nIndex;
    OxelGUIToolkit::CLabel* m_pLabel = nullptr;
    const QByteArray* m_pBuffer = nullptr;
    unsigned int m_uiSize = 0;
    QString m_strError;
    bool m_bSelected = false;
};

class CRoadTrafficPictureDlg : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CRoadTrafficPictureDlg(QWidget* parent = nullptr);
    ~CRoadTrafficPictureDlg() override;

    // The folder chooser; a test sets its own (an empty answer is a cancel).
    using FolderDialogHook = std::function<QString(const QString& caption)>;
    static void SetFolderDialogHook(FolderDialogHook hook);

    // Fetches every picture of the "###"-joined "<name>***<size>" list; always true.
    bool SetSearchCondition(unsigned int loginID, const QString& condition);
    QString GetPictureNameByDevicePictureName(const QString& name) const;
    void PaintCurrentSelectedSnapShot();
    void PaintSmallSnapshot();

    Ui_RoadTrafficPictureUi* GetUi() const { return m_pUi; }
    const QVector<RoadTrafficPictureStruct>& GetPictures() const { return m_vecPictures; }
    int GetCurrentIndex() const { return m_nCurrent; }
    QVector<CRoadTrafficPictureArea*> GetTiles() const;

public slots:
    void OnBtnPrevious();
    void OnBtnNext();
    void OnClickPictureLabel(int index);
    void OnClickSelectPicture();
    void OnBtnDownload();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // `used` holds the file names this save has taken.
    bool SavePicture(const RoadTrafficPictureStruct& picture, const QString& folder, QSet<QString>& used) const;
    // Fetches the pictures of m_fetchItems into m_vecPictures, off the GUI thread.
    void FetchPictures();

    Ui_RoadTrafficPictureUi* m_pUi;
    QVector<RoadTrafficPictureStruct> m_vecPictures;
    unsigned int m_uiFetchLogin = 0xFFFFFFFFu;
    QStringList m_fetchItems;
    int m_nCurrent = 0;
};
} // namespace Tessel
