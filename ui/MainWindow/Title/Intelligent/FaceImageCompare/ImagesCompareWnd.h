#pragma once
// One side of the face comparison: a picture (chosen, dropped or a snapshot) whose faces the selected device
// finds; with several faces the operator picks one, and the strip below pages through the others.

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/PictureData.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>
#include <vector>

namespace Ui
{
class CImagesCompareWnd;
}

namespace tessel
{
class IAbstractDevice;
}

namespace Tessel
{
class CFaceImageCompareController;
}

class CCmpPictureFrame;
class QLabel;

class CImagesCompareWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CImagesCompareWnd(QWidget* parent = nullptr);
    ~CImagesCompareWnd() override;

    // True when a face of the picture at `path` is chosen and shown.
    bool GetFaceData(QString path, QPixmap picture);
    // The worker's part of GetFaceData.
    void WaitForGetFace();
    // The chosen face's model data; `out` is left as it was without one.
    void GetCompareData(std::string& out);
    void SetDevice(tessel::IAbstractDevice* device);
    void SetPixmap(QPixmap picture);

    int GetSelectIndex() const { return m_nSelectIndex; }
    const QList<Tessel::PictureData>& GetPictureData() const { return m_listPictureData; }
    // The face index each thumbnail shows, -1 for none.
    int GetThumbnailIndex(int thumbnail) const;
    QLabel* GetTipLabel() const { return m_pTipLabel; }

    std::unique_ptr<Ui::CImagesCompareWnd> ui;
    bool m_bHideMulPicWidget = false;

signals:
    void SignalWidgetHide();

public slots:
    void OnTogglePicture();
    void OnSelectLocalPicture();
    void OnSelectCmpPicture();
    void OnWidgetHide();

protected:
    // The file the operator chooses; empty when cancelled.
    virtual QString AskPictureFile();

private:
    void ShowThumbnails();
    void MarkSelectedThumbnail();

    Tessel::CFaceImageCompareController* m_pController = nullptr;
    QList<Tessel::PictureData> m_listPictureData;
    std::vector<char> m_pPictureBuf;
    unsigned int m_nPictureLen = 0;
    tessel::IAbstractDevice* m_pDevice = nullptr;
    std::vector<CCmpPictureFrame*> m_vecCmpFrames;
    QMap<CCmpPictureFrame*, int> m_mapFrameIndex;
    QList<QPixmap> m_listFacePixmap;
    int m_nSelectIndex = -1;
    QPixmap m_pixPicture;
    QLabel* m_pTipLabel = nullptr;
    bool m_bGetFaceFailed = false;
    unsigned int m_nStatusCode = 0;
    int m_nUserID = -1;
};
