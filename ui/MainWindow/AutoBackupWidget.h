#pragma once
// The automatic backup settings form: on or off, the weekdays, the time of day and the target folder. Also a
// page of the door-access set-up guide, which moves on only when OnApply returns true.

#include <QtWidgets/QWidget>

#include <memory>

namespace Ui
{
class CAutoBackupWidget;
}

namespace Tessel
{
class CAutoBackupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAutoBackupWidget(QWidget* parent = nullptr);
    ~CAutoBackupWidget() override;

    // Fills the form from the backup manager's current settings.
    void InitData();
    // The checks of OnApply; the first failure shows its tool tip at the offending widget.
    bool CheckValid();
    // Bit 0 Monday ... bit 6 Sunday.
    int GetWeekday() const;
    void SetWeekday(int weekday);
    void InitUI();

public slots:
    // Checks and stores the form; true when stored.
    bool OnApply();

signals:
    void SignalAccept();

private slots:
    void OnEnableChanged();

private:
    void ShowTip(QWidget* widget, const QString& text) const;

    std::unique_ptr<Ui::CAutoBackupWidget> m_pUi;
};
} // namespace Tessel
