#pragma once
// The toolkit's strip of chosen widgets: the widgets added are laid out left to right in the order they were
// added; a widget its owner hides gives up its place.

#include <QtWidgets/QWidget>

#include <QtCore/QList>
#include <QtCore/QPointer>

namespace OxelGUIToolkit
{
class CWidgetChoosen : public QWidget
{
    Q_OBJECT

public:
    explicit CWidgetChoosen(QWidget* parent = nullptr);

    // The widget becomes a child of the strip; a null or already added widget is ignored.
    void AddWidget(QWidget* pWidget);
    int Count() const { return m_widgets.size(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Relayout();

    QList<QPointer<QWidget>> m_widgets;
    int m_iSpacing = 2;
};
} // namespace OxelGUIToolkit
