/*
 * Builds a frameless tool window of fixed size around one PTZ panel, created with fish-eye layout,
 * fish-eye PTZ and ability cache all off. Closing ends the panel's PTZ work before the window
 * hides, so the same panel can serve again.
 */
#include "playwindow/ui/PTZ/PTZControlDialog.h"

#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include <QtCore/QFile>
#include <QtWidgets/QPushButton>

// Q_INIT_RESOURCE has to be expanded outside any namespace, so this helper stays at file scope.
static void InitPTZControlDialogResources()
{
    Q_INIT_RESOURCE(PTZControlDialog);
}

namespace
{
constexpr int kWidth = 215;
constexpr int kHeight = 390;
} // namespace

CPTZControlDialog::CPTZControlDialog(QWidget* parent) : OxelGUIToolkit::CBaseDialog(parent)
{
    // The static initializer runs once per process, however many dialogs are built.
    static const bool resources = []
    {
        InitPTZControlDialogResources();
        return true;
    }();
    (void)resources;

    m_pPtzControlWnd = new CPTZControlWnd(GetSetUpUiWidget(), false, false, false);
    SetContentWnd(m_pPtzControlWnd);
    setFixedSize(kWidth, kHeight);
    QFile styleSheet(QStringLiteral(":/Tessel/Qss/Qss/OxelPlayWindow/OxelPlayWindow.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
    {
        setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    }
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetTitle(tr("PTZ"));
    SetCloseBtnVisible(true);
    QPushButton* pCloseBtn = GetCloseBtn();
    // The base dialog's own reaction would reject the dialog; closing only hides it here.
    pCloseBtn->disconnect(this);
    connect(pCloseBtn, &QPushButton::clicked, this, &CPTZControlDialog::OnClickedCloseBtn);
}

CPTZControlDialog::~CPTZControlDialog() = default;

void CPTZControlDialog::OnClickedCloseBtn()
{
    m_pPtzControlWnd->ClosePtzWnd();
    hide();
}
