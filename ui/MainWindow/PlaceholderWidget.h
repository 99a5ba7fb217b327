#pragma once
// The least module entry, for modules whose pages are not built yet: named by its frame ID (panel, tab and
// menu name alike), an empty frame as page, never working. Base is tessel::IAbstractWidget or
// Tessel::CAbstractDialog.

#include "ui/MainWindow/Title/Intelligent/IdleModuleInterface.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class QFrame;

namespace Tessel
{
template <class Base> class CPlaceholderWidget : public CIdleModule<Base>
{
public:
    explicit CPlaceholderWidget(QString frameID);
    // Deletes the page, wherever it is shown.
    ~CPlaceholderWidget() override;
    CPlaceholderWidget(const CPlaceholderWidget&) = delete;
    CPlaceholderWidget& operator=(const CPlaceholderWidget&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // Made on first use.
    QWidget* GetOperatorView() override;
    void InitUi() override;

private:
    QString m_strFrameID;
    QPointer<QFrame> m_pPage;
};
} // namespace Tessel
