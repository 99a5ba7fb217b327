#pragma once
// The toolkit's action: a QAction with a key-value record, optionally linked to a button that mirrors it.

#include <OxelGUIToolkit/MultiPairData.h>

#include <QtCore/QPointer>
#include <QtWidgets/QAction>

class QAbstractButton;

namespace OxelGUIToolkit
{
class CAction : public QAction, public CMultiPairData
{
    Q_OBJECT

public:
    explicit CAction(QObject* parent = nullptr);
    CAction(const QString& text, QObject* parent = nullptr);
    CAction(const QIcon& icon, const QString& text, QObject* parent = nullptr);
    ~CAction() override;

    // The button takes the action's icon, text, tool tip, enabled and visible states, and
    // triggers the action when clicked. A second call replaces the link; null only unlinks.
    void SetLinkButton(QAbstractButton* button);
    QAbstractButton* GetLinkButton() const;

private:
    void SyncButton();

    QPointer<QAbstractButton> m_linkButton;
    QMetaObject::Connection m_clickConnection;
};
} // namespace OxelGUIToolkit
