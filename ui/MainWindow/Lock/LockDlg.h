#pragma once
// The modal lock of the title bar: "Software currently be locked." with an "UnLock" button that opens the
// unlock window. Constructing it locks the application; it refuses every close and Escape and ends
// (accepted) only after a successful unlock. The caller runs it with exec().

#include <QtWidgets/QDialog>

#include <memory>

namespace Ui
{
class CLockDlgUi;
}

class CLockDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLockDlg(QWidget* parent = nullptr);
    ~CLockDlg() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnUnLock();

private:
    std::unique_ptr<Ui::CLockDlgUi> m_pUi;
};
