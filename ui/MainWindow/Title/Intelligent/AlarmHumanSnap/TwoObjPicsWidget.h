#pragma once
// One picture shown twice, cropped to its first and second target rectangles, with one text line.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <QtWidgets/QFrame>

#include <memory>

class Ui_CTwoObjPicsWidget;

namespace Tessel
{
class CTwoObjPicsWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CTwoObjPicsWidget(QWidget* parent = nullptr);
    ~CTwoObjPicsWidget() override;

    void ShowMultiFacePics(unsigned int cameraID, const tessel::AlarmPictureBufferInfo& picture, const QString& first,
                           const QString& second);
    void ClearAlarmPics();
    bool IsAlarmPics() const { return m_bShown; }

private:
    std::unique_ptr<Ui_CTwoObjPicsWidget> m_pUi;
    bool m_bShown = false;
};
} // namespace Tessel
