#pragma once
// The least module entry, for modules whose pages are not built yet: named by its frame ID (panel, tab and
// menu name alike), an empty frame as page, never working. Base is tessel::IAbstractWidget or
// Tessel::CAbstractDialog.

#include <QtCore/QPointer>
#include <QtCore/QString>

class QFrame;

namespace Tessel
{
template <class Base> class CPlaceholderWidget : public Base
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
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override;

private:
    QString m_strFrameID;
    QPointer<QFrame> m_pPage;
};
} // namespace Tessel
