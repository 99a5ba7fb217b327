#pragma once
// One face comparison result: captured face, library face, the success or failure mark and the match texts.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsMoreInfo.h"
#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtWidgets/QFrame>

#include <memory>
#include <vector>

class Ui_CTwoFacePicsWidget;

namespace Tessel
{
class CTwoFacePicsWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CTwoFacePicsWidget(QWidget* parent = nullptr);
    ~CTwoFacePicsWidget() override;

    void ShowMultiFacePics(unsigned int cameraID, const std::vector<tessel::AlarmPictureBufferInfo>& pictures,
                           const tessel::IntelAlarmInfoStruct& info, const QString& time, const QString& camera);
    void ClearAlarmPics();
    bool IsAlarmPics() const { return m_bShown; }
    TwoFacePicsMoreInfo GetMoreInfo();
    // The mark between the two faces, for tests of its place and picture.
    QFrame* GetMark() const { return m_pMark; }

Q_SIGNALS:
    void SignalBtnMoreClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceMark();

    std::unique_ptr<Ui_CTwoFacePicsWidget> m_pUi;
    bool m_bShown = false;
    TwoFacePicsMoreInfo m_stMoreInfo;
    QFrame* m_pMark = nullptr;
    int m_iPicCount = 0;
};
} // namespace Tessel
