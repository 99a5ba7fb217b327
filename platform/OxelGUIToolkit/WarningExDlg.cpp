#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/WarningExDlg.h>

#include <QtWidgets/QStyle>

namespace OxelGUIToolkit
{
CWarningExDlg::CWarningExDlg(QWidget* parent, bool noGraphics, const QPixmap& picture)
    : CWarningDlg(GetParentWindow(parent))
{
    SetTitle(tr("Warning"));
    SetCancelBtnVisible(false);
    const QString text = noGraphics ? tr("The fisheye and panoramic views need the Direct3D graphics library, which "
                                         "is not installed on this computer.")
                                    : tr("The fisheye and panoramic views are not supported on this computer.");
    QPixmap icon = picture;
    if (icon.isNull())
    {
        icon = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
    }
    SetMessage(text, icon);
    SetShownRecord(OxelGUIToolkitSim::Kind::Message, text);
}
} // namespace OxelGUIToolkit
