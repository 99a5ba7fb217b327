#pragma once
// A frameless dialog with the toolkit's own title bar (title, close button, dragging) over a content widget
// into which a form is built (ui.setupUi(GetSetUpUiWidget())). exec() gives 1 when accepted, 0 otherwise.

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>

#include <QtCore/QPoint>
#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Ui
{
class CBaseDialog;
}

namespace OxelGUIToolkit
{
class CBaseDialog : public QDialog, public CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);
    ~CBaseDialog() override;

    // Shown as plain text: titles often carry device and camera names.
    void SetTitle(const QString& title);
    QString GetTitle() const;
    // The close button rejects the dialog.
    void SetCloseBtnVisible(bool visible);
    QPushButton* GetCloseBtn() const;

    // The widget a form is built into; after SetContentWnd, the widget given there.
    QWidget* GetSetUpUiWidget() const;
    // Puts `content` in place of the current content widget (which is hidden and kept); the dialog owns it.
    void SetContentWnd(QWidget* content);

    // Whether a double-click on the title bar maximises or restores the dialog (off by default).
    void SetTitleDoubleClickEnable(bool enable);
    // Puts a widget into the title bar, before the close button; the title bar owns it.
    void AddTitleWidget(QWidget* widget);
    // Lifts a fixed size and maximises (or fills the screen, as the maximize mode says).
    void Maximize();

    // Default key handling (Escape rejects, Enter presses the default button), callable by owners.
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // The dialog was maximised, restored, put into or out of full screen, or resized.
    void SignalWndSizeStatusChanged();

public slots:
    int exec() override;
    void done(int result) override;

protected:
    // What a scripted operator answer does on this dialog (see OxelGUIToolkit/Sim.h).
    virtual void PerformAnswer(OxelGUIToolkitSim::Answer answer);
    // What exec() reports to the record of shown items.
    void SetShownRecord(OxelGUIToolkitSim::Kind kind, const QString& text);
    // The outer layout: title bar, content area, and what subclasses append.
    QVBoxLayout* GetFrameLayout() const;
    QWidget* GetTitleBar() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::CBaseDialog* m_pUi;
    QWidget* m_pContentWnd;
    bool m_bFinished = false;
    bool m_bDragging = false;
    bool m_bTitleDoubleClick = false;
    QPoint m_dragOffset;
    OxelGUIToolkitSim::Kind m_shownKind = OxelGUIToolkitSim::Kind::Dialog;
    QString m_shownText;
};
} // namespace OxelGUIToolkit
