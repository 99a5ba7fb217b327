/*
 * Positions a window by the visible window behind a menu, and runs a file dialog placed that way.
 */
#include "ui/MainWindow/Title/MenuWindowPlacement.h"

#include <OxelGUIToolkit/DesktopPlacement.h>
#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QRect>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QWidget>

namespace Tessel
{
void CentreOverMenuOpener(QWidget& window, QWidget* menu)
{
    QWidget* opener = menu != nullptr ? OxelGUIToolkit::GetParentWindow(menu) : nullptr;
    if (opener == nullptr || opener == &window || !opener->isVisible())
    {
        return;
    }
    // The size it will show with: a window not yet resized takes its layout's size when shown.
    if (!window.testAttribute(Qt::WA_Resized))
    {
        window.adjustSize();
    }
    // Only the position is worked out, the size stays: a 400 by 300 frame over an opener frame of
    // 1000 by 800 at (100, 100) gets the top left (400, 350), before it is fitted to the screen.
    QRect placed(QPoint(0, 0), window.frameGeometry().size());
    placed.moveCenter(opener->frameGeometry().center());
    window.move(OxelGUIToolkit::GetAvailableGeometry(placed, opener).topLeft());
}

QString AskFileOverMenuOpener(bool save, QWidget* menu, const QString& caption, const QString& folder,
                              const QString& filter)
{
    QFileDialog dialog(menu, caption, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening may not.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    CentreOverMenuOpener(dialog, menu);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    {
        return QString();
    }
    return dialog.selectedFiles().first();
}
} // namespace Tessel
