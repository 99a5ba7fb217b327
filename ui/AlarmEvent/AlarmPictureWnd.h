#pragma once
// One framed cell showing one alarm picture: fetched by URL through an alarm picture controller from the storage
// server, the device or the cloud, or handed in as bytes (optionally cropped), or the empty picture, or a tip
// text. It keeps the encoded bytes of what it shows and decodes them again when resized. GUI thread only.

#include "logical/Alarm/Alarm.h"
#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>

class QLabel;
class QPixmap;
class QSize;

namespace OxelGUIToolkit
{
class CLabel;
}

namespace Tessel
{
class CAlarmPictureController;
}

namespace tessel
{
class IAbstractChannel;
}

class CAlarmPictureWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CAlarmPictureWnd(QWidget* parent = nullptr);
    ~CAlarmPictureWnd() override;

    // Written by callers before SetAlarmParameter; by URL (2) fetches from the device itself.
    tessel::AlarmPictureUrlType::enumAlarmPictureUrlType m_eUrlType = tessel::AlarmPictureUrlType::ALARM_PICTURE_BY_ID;

    // A URL equal to the current one does nothing.
    void SetAlarmParameter(int loginID, const std::string& url, unsigned int cloudChannelID);
    void ShowPictureByBuffer(const unsigned char* data, unsigned int length, const tessel::AlarmPictureRect& rect);
    void SetEmpityPicture();
    void SetShowTip(const QString& tip);
    void SetShowConfig();
    // Owned by the window, valid until the picture changes; null with length 0 when none.
    unsigned char* GetPicBuffer(unsigned int& length) const;
    std::string GetAlarmImageUrl() const;
    // The login ID given with the URL; -1 after a tip or the configuration hint.
    int GetId() const { return m_iLoginID; }
    void SetPicStyleSheet(const QString& styleSheet);
    void SetPictureSizeScaleWindow(bool scale);
    void SetPictureScaleOrigin(bool origin);
    void SetPictureRectToCut(const tessel::AlarmPictureRect& rect);
    void SetAddIconShowTopLeft(bool show);
    void SetWindowSelected(bool selected);
    bool IsSupportAlarmImage(tessel::IAbstractChannel* channel, int loginID);

signals:
    void SignalAlarmPictureDoubleClicked();
    void SignalClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnAlarmImageDownloadSucceed(QByteArray strImageUrl);
    void OnAlarmImageDownloadFailed(QByteArray strImageUrl, QString strErrorInfo);
    void OnAlarmImageDownloadFinished(QString strErrorInfo);
    void OnLabelClicked();

private:
    // The shown size of a picture in a box by the window's scale flags; invalid when none can be given.
    QSize ScaledSize(const QSize& picture, const QSize& box) const;
    // The part of a picture a crop rectangle keeps.
    static QPixmap CutPicture(const QPixmap& picture, const tessel::AlarmPictureRect& rect);
    void ShowScaled(const QPixmap& picture, const QSize& box);
    void SetBuffer(const QByteArray& bytes);
    void FreeBuffer();

    OxelGUIToolkit::CLabel* m_pLabelAlarmPicture = nullptr;
    std::string m_strUrl;
    int m_iLoginID = -1;
    QPointer<Tessel::CAlarmPictureController> m_pPictureController;
    std::unique_ptr<unsigned char[]> m_pPicBuffer;
    unsigned int m_uiPicBufferLength = 0;
    bool m_bScaleWindow = false;
    bool m_bScaleOrigin = false;
    tessel::AlarmPictureRect m_rectCut;
    bool m_bSelected = false;
    QLabel* m_pAddIcon = nullptr;
    bool m_bAddIconShow = false;
};
