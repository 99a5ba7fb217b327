#pragma once
// The passing notice: a frameless window at the lower right of the screen that closes by itself after
// kLifetimeMs. Notices stack upwards in the order shown; when they no longer fit the screen the oldest goes.
// Texts are shown as plain text. GUI thread only.

#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace Ui
{
class CInformationDlg;
}

namespace OxelGUIToolkit
{
class CInformationDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLifetimeMs = 5000;
    static constexpr int kWidth = 320;

    // The three flags are kept for callers' signatures and change nothing: every notice passes by itself
    // and never takes the focus. The parent (may be null) picks the screen; the notice is a window of its own
    // and outlives it. Null comes back when the process has no widget application.
    static CInformationDlg* ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent = nullptr,
                                                               bool bReserved1 = false, bool bReserved2 = false,
                                                               bool bReserved3 = false);
    // The same notice showing a picture file (a snapshot just taken) with its path.
    static CInformationDlg* ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent = nullptr);

    // Notices on screen now, oldest first.
    static QList<CInformationDlg*> VisibleNotices();

    QString GetText() const;

    ~CInformationDlg() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit CInformationDlg(QWidget* parent);
    static CInformationDlg* Show(CInformationDlg* notice);
    static void Restack();

    Ui::CInformationDlg* m_pUi;
    QPointer<QScreen> m_pScreen;
};
} // namespace OxelGUIToolkit
