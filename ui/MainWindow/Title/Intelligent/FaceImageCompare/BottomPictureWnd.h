#pragma once
// A window for alarm pictures handed over as bytes: optionally cropped, shown stretched, fitted or at most its
// own size, and kept as JPEG. Nothing in the client creates it; application plug-ins do.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <QtCore/QByteArray>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>

namespace OxelGUIToolkit
{
class CLabel;
}

class CBottomPictureWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CBottomPictureWnd(QWidget* parent = nullptr);
    ~CBottomPictureWnd() override;

    void ShowPictureByBuffer(const unsigned char* data, unsigned int length, const tessel::AlarmPictureRect& rect);
    unsigned char* GetPicBuffer(unsigned int& length);
    void SetPicStyleSheet(const QString& style);
    void SetShowConfig();
    void SetPictureSizeScaleWindow(bool scale);
    void SetPictureScaleOrigin(bool scale);
    std::string GetAlarmImageUrl() const;

    OxelGUIToolkit::CLabel* GetPictureLabel() const { return m_pLabelFacePicture; }

    // The size a picture is shown at in a target of that size, by the scale mode.
    QSize DisplaySize(const QSize& picture, const QSize& target) const;

signals:
    void SignalAlarmPictureDoubleClicked();

public slots:
    void OnAlarmImageDownloadSucceed(const QByteArray& bytes);
    void OnAlarmImageDownloadFailed(const QByteArray& url, const QString& error);
    void OnAlarmImageDownloadFinished(const QString& error);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FreeBuffer();

    OxelGUIToolkit::CLabel* m_pLabelFacePicture = nullptr;
    std::string m_strAlarmImageUrl;
    std::unique_ptr<unsigned char[]> m_pPicBuffer;
    unsigned int m_nPicBufferLen = 0;
    bool m_bScaleWindow = false;
    bool m_bScaleOrigin = false;
};
