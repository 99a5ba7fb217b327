#pragma once
// The small live-view window of the camera event and behaviour rule pages: the live picture of one camera, the
// detection areas the editor draws over it, and a tip line over the picture when the stream is lost. Widget
// pixels are picture-area pixels: the pages show it at exactly 352 x 288 or 352 x 240.

#include "playwindow/ui/EventArea/EventAreaController.h"

#include <Medrion/GeometryDefine.h>
#include <Pendra/BasePreview.h>

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

class QLabel;
class CLiveViewController;
class CLiveViewControllerPlugin;
class CLiveViewEventTip;

namespace OxelPlayWindow
{
class CLiveViewEvent;
}
namespace tessel
{
class ICamera;
}

class CEventPlayWindow : public QFrame
{
    Q_OBJECT

public:
    // The window holds the plug-in without owning it.
    CEventPlayWindow(CLiveViewControllerPlugin* plugin, QWidget* parent = nullptr);
    ~CEventPlayWindow() override;

    bool IsLiveViewWorking() const;
    bool IsLiveViewConnected() const;
    bool StartLiveView(unsigned int cameraID, Pendra::CBasePreview::StreamType streamType);
    void StopLiveView();
    void StartDrawEventArea();
    void StopDrawEventArea();
    void SetLiveViewStreamType(Pendra::CBasePreview::StreamType streamType);
    void SetPlayWindowEnableUpdate(bool enable);
    // PAL: 352 x 288 with 18 rows; NTSC: 352 x 240 with 15 rows; 22 columns either way.
    void SetVideoFormat(bool pal);

    void SetLiveViewStartState(tessel::ICamera* camera);
    void SetLiveViewStopState(tessel::ICamera* camera);
    void SetReconnectSuccessState(tessel::ICamera* camera);
    void SetConnectFailedState(tessel::ICamera* camera, int errorModule, int errorCode);
    // An empty text leaves the tip as it is.
    void SetPreviewWindowInfo(QString text);

    CEventAreaController* GetEventAreaController() const { return m_pEventAreaController; }

    void SetEventAreaType(CEventAreaController::EventAreaType type);
    void SetWholeEventAreaEnable(bool enable);
    void SetCellInfo(const QVector<bool>& cells);
    void GetCellInfo(QVector<bool>& cells);
    void SetCoverArea(QRect area);
    QRect GetCoverArea() const;
    void DeleteCoverArea();
    void DeleteMotionExpertArea(int index);
    void DeleteMotionExpertAll();
    void ShowMotionExpertRect();
    void SetOperateType(int type);
    void SetOperateID(int id);
    void DeleteSinglePolygon();
    void DeleteAllPolygon();
    void GetPolygonArea(QVector<tagOXEL_POLYGON_EX>& polygons);
    void SetPolygonArea(QVector<tagOXEL_POLYGON_EX>& polygons);
    void GetPlaneArea(QVector<tagOXEL_LINE_EX>& lines);
    void SetPlaneArea(QVector<tagOXEL_LINE_EX>& lines);
    void SetPlaneDirect(int direction);
    void SetDrawModeType(int type);
    void DrawEventRect(void*& context);

    // The areas reach the picture as shapes; the painted frame needs nothing more.
    static void DrawEventPlayWindowRectFunction(int port, void* painter, void* user);

signals:
    void SignalSelectID(int iID);

public slots:
    void OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& eventLiveView);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_pLiveViewWindow = nullptr;
    CLiveViewController* m_pLiveViewController = nullptr;
    CLiveViewEventTip* m_pLiveViewEventTip = nullptr;
    CEventAreaController* m_pEventAreaController = nullptr;
    CLiveViewControllerPlugin* m_pPlugin = nullptr;
};
