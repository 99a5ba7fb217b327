#pragma once
// The "Device type instruction" bar of the add-device-type dialog: a click anywhere on it toggles its tool
// button, and its look follows hover and the button's state.

#include <QtWidgets/QWidget>

#include <memory>

namespace Ui
{
class CAdvancedSearchWidgetUi;
}

namespace Tessel
{
class CAdvancedSearchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAdvancedSearchWidget(QWidget* parent = nullptr);
    ~CAdvancedSearchWidget() override;

    bool IsChecked() const;

signals:
    // The button's checked state after the click.
    void SignalClicked(bool checked);

public slots:
    void OnUpdateStyle();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::CAdvancedSearchWidgetUi> m_pUi;
};
} // namespace Tessel
