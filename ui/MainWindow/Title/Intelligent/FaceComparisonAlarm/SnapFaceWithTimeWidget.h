#pragma once
// A captured face with a text under it. It keeps a grow-only copy of the last picture so the window can offer that
// face for a face picture library after the strip moved on.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <QtWidgets/QFrame>

#include <memory>

class Ui_CSnapFaceWithTimeWidget;

namespace Tessel
{
class CSnapFaceWithTimeWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CSnapFaceWithTimeWidget(QWidget* parent = nullptr);
    ~CSnapFaceWithTimeWidget() override;

    void ShowSnapFacePics(unsigned int cameraID, const tessel::AlarmPictureBufferInfo& picture, const QString& text);
    void SetText(const QString& text);
    void ClearAlarmPics();
    bool IsAlarmPics() const { return m_bShown; }
    // The tile's own copy, which stays the tile's; false without one or without a place to put the pointer.
    bool GetImgBuffer(unsigned char** buffer, unsigned int& length) const;
    int GetPicCameraID() const { return m_iCameraID; }
    // Size of the copy's array, for tests of its reuse.
    unsigned int GetImgCapacity() const { return m_uiCapacity; }

Q_SIGNALS:
    void SignalFrameClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui_CSnapFaceWithTimeWidget> m_pUi;
    int m_iCameraID = -1;
    bool m_bShown = false;
    std::unique_ptr<unsigned char[]> m_pPicCopy;
    unsigned int m_uiUsed = 0;
    unsigned int m_uiCapacity = 0;
};
} // namespace Tessel
