#pragma once
// What the three guide delegates do alike over the dialog's page stack, for their own guide page class.

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"
#include "ui_GuideDialog.h"

#include <QtCore/QtDebug>
#include <QtWidgets/QStackedWidget>

namespace Tessel::GuideDelegateSteps
{
template <class GuidePage> GuidePage* CurrentGuidePage(const Ui::CGuideDialogClass& ui)
{
    return dynamic_cast<GuidePage*>(ui.pSwitchWidget->currentWidget());
}

// Runs the guide page's Home() when it shows, then selects the first home page; false without one.
template <class GuidePage> bool Home(const Ui::CGuideDialogClass& ui)
{
    if (GuidePage* page = CurrentGuidePage<GuidePage>(ui))
    {
        page->Home();
    }
    for (int i = 0; i < ui.pSwitchWidget->count(); ++i)
    {
        auto* page = dynamic_cast<CAbstractPageWidget*>(ui.pSwitchWidget->widget(i));
        if (page != nullptr && page->GetPageType() == CAbstractPageWidget::kHomePage)
        {
            ui.pSwitchWidget->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

template <class GuidePage> void Previous(const Ui::CGuideDialogClass& ui)
{
    ui.pSwitchWidget->setCurrentIndex(1);
    if (GuidePage* page = CurrentGuidePage<GuidePage>(ui))
    {
        page->Previous();
    }
}

// From a home page the guide starts at its first step, otherwise it moves on.
template <class GuidePage> void Next(const Ui::CGuideDialogClass& ui, const char* noCurrent, const char* noGuide)
{
    auto* noted = dynamic_cast<CAbstractPageWidget*>(ui.pSwitchWidget->currentWidget());
    if (noted == nullptr)
    {
        qWarning() << noCurrent;
        return;
    }
    ui.pSwitchWidget->setCurrentIndex(1);
    auto* page = dynamic_cast<GuidePage*>(ui.pSwitchWidget->widget(1));
    if (page == nullptr)
    {
        qWarning() << noGuide;
        return;
    }
    if (noted->GetPageType() == CAbstractPageWidget::kHomePage)
    {
        page->Home();
    }
    else
    {
        page->Next();
    }
}

template <class GuidePage> bool Finished(const Ui::CGuideDialogClass& ui)
{
    GuidePage* page = CurrentGuidePage<GuidePage>(ui);
    return page != nullptr && page->Finished();
}
} // namespace Tessel::GuideDelegateSteps
