#pragma once
// One alarm picture, in its least form: it fetches the picture of a URL from the storage server, the device or the
// cloud and paints it, or shows a hint instead. Until the picture controller comes it fetches through its own
// alarm picture downloader and says that no channel supports alarm pictures. GUI thread only.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmPictureBufferInfo.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>

class QLabel;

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

    // Set by callers before SetAlarmParameter; 1 at construction.
    tessel::AlarmPictureUrlType::enumAlarmPictureUrlType m_eUrlType = tessel::AlarmPictureUrlType::ALARM_PICTURE_BY_ID;

    // A URL equal to the current one does nothing.
    void SetAlarmParameter(int id, const std::string& url, unsigned int cloudCameraID);
    void SetWindowSelected(bool selected);
    void SetShowConfig();
    void SetShowTip(const QString& tip);
    std::string GetAlarmImageUrl() const { return m_strUrl; }
    int GetId() const { return m_iId; }
    bool IsSupportAlarmImage(tessel::IAbstractChannel* channel, int loginID) const;
    void SetPicStyleSheet(const QString& styleSheet);
    void SetPictureScaleOrigin(bool origin);
    void SetPictureRectToCut(const tessel::AlarmPictureRect& rect);

signals:
    void SignalClicked();
    void SignalAlarmPictureDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // The picture's bytes, copied as they arrived, for the URL they belong to.
    void OnPictureArrived(const QString& url, const QByteArray& bytes);
    void OnPictureFailed(const QString& url);

private:
    class CDownload;

    void ClearPicture();
    void ShowPicture();

    std::unique_ptr<CDownload> m_pDownload;
    QLabel* m_pPicture;
    std::string m_strUrl;
    int m_iId = -1;
    QByteArray m_picture;
    bool m_bScaleOrigin = false;
    tessel::AlarmPictureRect m_cut;
};
