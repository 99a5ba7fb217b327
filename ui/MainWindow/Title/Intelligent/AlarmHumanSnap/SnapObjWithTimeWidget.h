#pragma once
// A captured target, cropped to its first rectangle, with a text under it.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <QtWidgets/QFrame>

#include <memory>

class Ui_CSnapObjWithTimeWidget;

namespace Tessel
{
class CSnapObjWithTimeWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CSnapObjWithTimeWidget(QWidget* parent = nullptr);
    ~CSnapObjWithTimeWidget() override;

    void ShowSnapFacePics(unsigned int cameraID, const tessel::AlarmPictureBufferInfo& picture, const QString& text);
    void SetText(const QString& text);
    void ClearAlarmPics();
    bool IsAlarmPics() const { return m_bShown; }
    int GetPicCameraID() const { return m_iCameraID; }

Q_SIGNALS:
    void SignalFrameClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui_CSnapObjWithTimeWidget> m_pUi;
    int m_iCameraID = -1;
    bool m_bShown = false;
};
} // namespace Tessel
