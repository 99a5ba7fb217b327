/*
 * Turns float percentages into whole steps of a progress bar, which itself holds the current
 * value.
 */
#include <OxelGUIToolkit/Progress.h>

#include "ui_Progress.h"

#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>

namespace OxelGUIToolkit
{
CProgress::CProgress(QWidget* parent) : CBaseDialogWithBottom(parent), m_pUi(new Ui::CProgress)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Progress"));
    SetConfirmBtnVisible(false);
    SetCloseBtnVisible(false);
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancel()));
}

CProgress::~CProgress()
{
    delete m_pUi;
}

int CProgress::GetProgress() const
{
    return m_pUi->ProgressBar->value();
}

void CProgress::OnProgressChanged(float percent)
{
    // NaN would pass through the clamp and cannot be rounded, so the bar keeps its last value.
    if (std::isnan(percent))
    {
        return;
    }
    // Rounding lets 99.5 count as 100 and finish, while 99.4 shows as 99.
    m_pUi->ProgressBar->setValue(static_cast<int>(std::lround(std::clamp(percent, 0.0f, 100.0f))));
    // A finished export ends the operator's wait by itself.
    if (m_pUi->ProgressBar->value() >= 100 && isVisible())
    {
        accept();
    }
}

void CProgress::OnCancel()
{
    emit SignalCancel();
    reject();
}
} // namespace OxelGUIToolkit
