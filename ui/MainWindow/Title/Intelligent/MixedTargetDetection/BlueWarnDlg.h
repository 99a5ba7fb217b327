#pragma once
// The small question box of the mixed-target pages: "Save" gives 1, "Cancel", the close button and Escape 0.

#include <QtWidgets/QDialog>

#include <memory>

class Ui_BlueWarnDlg;

namespace Tessel
{
class BlueWarnDlg : public QDialog
{
    Q_OBJECT

public:
    explicit BlueWarnDlg(QWidget* parent = nullptr);
    ~BlueWarnDlg() override;

    void SetTitle(const QString& title);
    void SetContent(const QString& text);

    Ui_BlueWarnDlg& Form() const { return *m_ui; }

public Q_SLOTS:
    void OnBtnOk();
    void OnBtnCancel();

private:
    std::unique_ptr<Ui_BlueWarnDlg> m_ui;
};
} // namespace Tessel
