#pragma once
// The 24-pixel handle on the camera list's right edge; its button asks the page to slide the list in or out.

#include <QtWidgets/QWidget>

#include <memory>

class Ui_MixTargetCameraShrinkWid;

namespace Tessel
{
class CMixTargetCameraShrinkWid : public QWidget
{
    Q_OBJECT

public:
    explicit CMixTargetCameraShrinkWid(QWidget* parent = nullptr);
    ~CMixTargetCameraShrinkWid() override;

Q_SIGNALS:
    void SignalShrinkBtnCk();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui_MixTargetCameraShrinkWid> m_pUi;
};
} // namespace Tessel
