#pragma once
// The passing notice: a frameless window that closes by itself after kLifetimeMs. A notice of a dialog shows by
// that dialog (below it, else above it, else beside it), where the operator is looking; a notice of another window
// (the main window) shows at the lower right of that window while it shows smaller than the screen; any other
// notice shows at the lower right of the screen. Both keep above the widgets they are kept clear of. Notices of one
// place stack in the order shown, the newest nearest; when they no longer fit the screen the oldest goes. Texts are
// shown as plain text. GUI thread only.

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
    // and never takes the focus. The parent (may be null: the active window stands for it) picks the place; the
    // notice is a window of its own and outlives it. Null comes back when the process has no widget application.
    static CInformationDlg* ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent = nullptr,
                                                               bool bReserved1 = false, bool bReserved2 = false,
                                                               bool bReserved3 = false);
    // The same notice showing a picture file (a snapshot just taken) with its path.
    static CInformationDlg* ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent = nullptr);

    // Notices on screen now, oldest first.
    static QList<CInformationDlg*> VisibleNotices();
    // Notices at the lower right of the screen stay above this widget while it is on screen there (a strip of
    // buttons along the screen's bottom edge), also those shown before it came; it is forgotten when it goes.
    static void KeepClearOf(QWidget* widget);
    // Places the notices on screen again.
    static void RestackNow() { Restack(); }

    QString GetText() const;

    ~CInformationDlg() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit CInformationDlg(QWidget* parent);
    static CInformationDlg* Show(CInformationDlg* notice);
    // Places the notices on screen, and `showing`, the one about to show.
    static void Restack(const CInformationDlg* showing = nullptr);

    Ui::CInformationDlg* m_pUi;
    QPointer<QScreen> m_pScreen;
    // The dialog the notice shows by, and where that dialog stood when last seen (kept once it has gone); null
    // for a notice of the screen's corner.
    QPointer<QWidget> m_pAnchor;
    QRect m_anchorFrame;
    // The window other than a dialog that the notice's parent is in; null for a notice of a dialog or without one.
    QPointer<QWidget> m_pWindow;
    // Notices of one dialog, or of one screen's corner, share a key.
    const void* m_pPlaceKey = nullptr;
};
} // namespace OxelGUIToolkit
