#pragma once
// The sliding camera list of the mixed-target page: groups and cameras of the encoding devices, a search line,
// and the handle. It tells the page of handle presses, camera double-clicks and cameras leaving the model.

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class Ui_MixTargetCameraTreeWidget;

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
}

namespace Vistrel
{
class CLogicModel;
}

namespace Tessel
{
class CMixTargetCameraTreeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CMixTargetCameraTreeWidget(QWidget* parent = nullptr);
    ~CMixTargetCameraTreeWidget() override;

    void SetCurIdxByCameraID(unsigned int cameraId);

    // For the page's tests.
    QModelIndex CurrentSourceIndex() const;
    QAbstractItemModel* ViewModel() const;

Q_SIGNALS:
    void SignalBtnShrink();
    void SignalCameraDClicked(void* camera);
    void SignalCameraRemoved(unsigned int cameraId);

public Q_SLOTS:
    void OnCameraItemDClicked(const QModelIndex& index);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

private:
    void SetStyle();

    std::unique_ptr<Ui_MixTargetCameraTreeWidget> m_pUi;
    Vistrel::CLogicModel* m_pSourceModel = nullptr;
    OxelGUIToolkit::CSecondarySortFilterModel* m_pFilterModel = nullptr;
};
} // namespace Tessel
