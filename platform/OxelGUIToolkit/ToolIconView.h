#pragma once
// An icon list of tools: each icon carries its tool type (Qt::UserRole + 1) and whether the tool is shown
// (Qt::UserRole + 2). Icons are dragged with the list's own tag, and a list takes only icons that carry
// its tag, so dragging reorders within one list: a dropped icon takes the place it is dropped at.

#include <QtWidgets/QListWidget>

namespace OxelGUIToolkit
{
class CToolIconView : public QListWidget
{
    Q_OBJECT

public:
    enum
    {
        ToolTypeRole = Qt::UserRole + 1,
        ToolShownRole = Qt::UserRole + 2,
    };

    explicit CToolIconView(QWidget* parent = nullptr);

    void AddToolIcon(const QPixmap& pixmap, QString& name, int type, bool shown);
    // Changes the icon and flag of the item of that type; false when no item has it.
    bool EditToolIcon(const QPixmap& pixmap, int type, bool shown);
    // Types and flags in display order.
    void GetAllAddedToolType(QVector<int>& types, QVector<bool>& shown) const;
    void SetMimeData(const QString& tag);
    void SetIconSize(const QSize& size);

protected:
    QStringList mimeTypes() const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(const QMimeData* data) const;
    // The row a dropped icon takes at that viewport point.
    int DropRow(const QPoint& point) const;

    QString m_strMimeTag;
};
} // namespace OxelGUIToolkit
