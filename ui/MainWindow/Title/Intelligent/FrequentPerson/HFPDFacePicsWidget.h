#pragma once
// The frequent-person tile, in its least form until the frequent-person pages come: the first picture of the
// alarm with its camera text and time, a "More" button, and a copy of the picture for the face library dialog.
// It keeps no record index yet.

#include "logical/Alarm/AlarmPictureBufferInfo.h"
#include "logical/Alarm/IntelAlarmInfoStruct.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QFrame>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CHFPDFacePicsWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CHFPDFacePicsWidget(QWidget* parent = nullptr);

    void ShowMultiHFPDPics(unsigned int cameraID, const std::vector<tessel::AlarmPictureBufferInfo>& pictures,
                           const tessel::IntelAlarmInfoStruct& info, const QString& time, const QString& cameraText,
                           tessel::ICamera* camera);
    // The tile's own copy, which stays the tile's; false when it shows none.
    bool GetImgBuffer(char** bytes, unsigned int& length);
    // The record index (empty in this form) and the camera ID of the alarm shown; returns its camera.
    tessel::ICamera* GetRecordDataIndex(std::string& recordIndex, unsigned int& cameraID) const;

    QString CameraText() const;
    QString TimeText() const;
    QPushButton* MoreButton() const { return m_pBtnMore; }

Q_SIGNALS:
    void SignalBtnAddToFaceLib();
    void SignalHFPDBtnMoreClick();

private:
    QLabel* m_pPicture = nullptr;
    QLabel* m_pCameraText = nullptr;
    QLabel* m_pTimeText = nullptr;
    QPushButton* m_pBtnMore = nullptr;
    QByteArray m_picture;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
    tessel::ICamera* m_pCamera = nullptr;
};
} // namespace Tessel
