#pragma once
// One tile of the frequent-person strip: the captured face and, beside it, the camera, the capture time, the
// person's attributes as words, how often the person appeared and "More". The tile keeps its own copy of the
// face for the face library dialog and the record index for the detail search.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtCore/QByteArray>
#include <QtWidgets/QFrame>

#include <string>
#include <vector>

class QPushButton;
class Ui_CHFPDFacePicsWidget;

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
    ~CHFPDFacePicsWidget() override;

    // Without a camera only the record index and the camera are taken; `pictures` holds at least one.
    void ShowMultiHFPDPics(unsigned int cameraID, const std::vector<tessel::AlarmPictureBufferInfo>& pictures,
                           const tessel::IntelAlarmInfoStruct& info, const QString& snapTime, const QString& cameraName,
                           tessel::ICamera* camera);
    // The tile's own copy, which stays the tile's; false when it holds none.
    bool GetImgBuffer(char** data, unsigned int& length);
    tessel::ICamera* GetRecordDataIndex(std::string& recordIndex, unsigned int& cameraID) const;

    // The attribute line of an alarm's keywords, one blank between the five parts.
    static QString AttributeText(const tessel::IntelAlarmInfoStruct& info);

    Ui_CHFPDFacePicsWidget* GetUi() const { return m_pUi; }
    // The whole texts, also where a row shows them elided.
    QString CameraText() const;
    QString TimeText() const;
    QString DetailText() const;
    QString FrequencyText() const;
    QPushButton* MoreButton() const;

Q_SIGNALS:
    void SignalBtnAddToFaceLib();
    void SignalHFPDBtnMoreClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui_CHFPDFacePicsWidget* m_pUi;
    QByteArray m_picture;
    std::string m_strRecordDataIndex;
    tessel::ICamera* m_pCamera = nullptr;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
    // The height the tile's rows need, and whether it has less.
    int m_iFullHeight = 0;
    bool m_bCompact = false;

    void UpdateTileTip();
};
} // namespace Tessel
