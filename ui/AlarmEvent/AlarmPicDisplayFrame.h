#pragma once
// The picture area of the alarm pop-up: up to seven pictures of one alarm. The first is large, a second large
// window shows picture 1 or the thumbnail last clicked, and a column of up to six thumbnails shows pictures
// 1 to 6. A double click on a large window lets it fill the frame, and another brings the layout back.

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

#include <cstdint>
#include <memory>
#include <vector>

class CAlarmPictureWnd;
class QResizeEvent;

namespace Ui
{
class AlarmPictureFrame;
}

namespace tessel
{
class IAbstractChannel;
namespace AlarmPictureUrlType
{
enum enumAlarmPictureUrlType : std::int32_t;
}
} // namespace tessel

namespace Tessel
{
class CAlarmPicDisplayFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CAlarmPicDisplayFrame(QWidget* parent = nullptr);
    ~CAlarmPicDisplayFrame() override;

    // id: the storage server's login handle or the device's identifier, -1 for none; cloudCameraID -1 for none.
    // URLs beyond the seventh are not shown.
    void UpdateAlarmPicture(int id, const QVector<QString>& urls, unsigned int cloudCameraID,
                            const tessel::AlarmPictureUrlType::enumAlarmPictureUrlType& type);
    // true: every window shows the storage-server hint; false: an empty tip. Both forget the pictures.
    void ClearPicture(bool showConfig);
    bool IsSupportAlarmImage(tessel::IAbstractChannel* channel, int handle);
    // The layout follows at the next layout pass.
    void ExitFullScreen();
    void UpdateLayout(int count);
    void ClearSelectWindow();

signals:
    // A large window was double-clicked: full screen toggled.
    void SignalPictureDoubleClicked();

public slots:
    void OnAlarmPicClicked();
    void OnAlarmPictureDoubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CAlarmPictureWnd* NewWindow(QFrame* host, bool large);
    std::vector<CAlarmPictureWnd*> AllWindows() const;

    CAlarmPictureWnd* m_pMainWnd = nullptr;
    CAlarmPictureWnd* m_pSecondWnd = nullptr;
    std::vector<CAlarmPictureWnd*> m_vecSubWnds; // thumbnails 1 to 6, children of their frames
    int m_iPictureCount = 1;
    bool m_bFullScreen = false;
    std::unique_ptr<Ui::AlarmPictureFrame> m_pUi;
    CAlarmPictureWnd* m_pFullScreenWnd = nullptr;
};
} // namespace Tessel
