/*
 * Puts a new CLocalLogWidget into a dialog frame of fixed size, with a translated title and a
 * visible close button.
 */
#include "ui/LocalLog/LogSearchWidget.h"

#include "ui/LocalLog/LocalLogWidget.h"

namespace Tessel
{
CLogSearchWidget::CLogSearchWidget(QWidget* parent) : OxelGUIToolkit::CBaseDialog(parent)
{
    auto* page = new CLocalLogWidget(GetSetUpUiWidget());
    SetContentWnd(page);
    SetTitle(tr("Log Search"));
    setFixedSize(800, 600);
    SetCloseBtnVisible(true);
}
} // namespace Tessel
