#pragma once
// A page that tells its owner it was resized, so the owner lays its tiles out again.

#include <QtWidgets/QWidget>

namespace Tessel
{
class CResizeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CResizeWidget(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalResizeEvent();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
} // namespace Tessel
