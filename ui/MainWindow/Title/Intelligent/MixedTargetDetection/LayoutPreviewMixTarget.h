#pragma once
// The settings dialog's sketch of the page: one or two video boxes, the two target rows and the face column.

#include <QtWidgets/QWidget>

#include <memory>

class Ui_LayoutPreviewMixTarget;

namespace Tessel
{
class CLayoutPreviewMixTarget : public QWidget
{
    Q_OBJECT

public:
    explicit CLayoutPreviewMixTarget(QWidget* parent = nullptr);
    ~CLayoutPreviewMixTarget() override;

    void ShowMultiLiveView(bool show);
    void ShowHuman(bool show);
    void ShowVehicle(bool show);
    void ShowFace(bool show);

    Ui_LayoutPreviewMixTarget& Form() const { return *m_ui; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui_LayoutPreviewMixTarget> m_ui;
};
} // namespace Tessel
