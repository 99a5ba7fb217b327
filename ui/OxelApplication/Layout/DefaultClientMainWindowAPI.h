#pragma once
// The built-in main-frame layout: a grid for the client's own system, free placement otherwise.

#include "ui/OxelApplication/Layout/IClientMainWindowAPI.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>

namespace Tessel
{
class CDefaultClientMainWindowAPI : public IClientMainWindowAPI
{
public:
    static CDefaultClientMainWindowAPI* Instance();

    void LayoutMainFrame(QWidget* frame, const QMap<int, QWidget*>& parts, SystemType type) override;
    void LayoutAuxiliaryFrame(QWidget* frame, const QMap<int, QWidget*>& parts) override;

private:
    CDefaultClientMainWindowAPI() = default;

    QPointer<QGridLayout> m_pGridLayout;
};
} // namespace Tessel
