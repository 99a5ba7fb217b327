#pragma once
// A live tabbed drag frame as "ClientRestore.xml" will record it: the frame, the top-level window that shows
// it, its module tabs in tab-bar order and the position of the current one.

#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

namespace Tessel
{
class CClientWriterProperty
{
public:
    CClientWriterProperty() = default;
    CClientWriterProperty(const CClientWriterProperty&) = delete;
    CClientWriterProperty& operator=(const CClientWriterProperty&) = delete;
    // Deletes a window still held that has no parent (an auxiliary frame still open).
    virtual ~CClientWriterProperty();

    void SetWnd(QWidget* window, QWidget* parentWindow);
    // The current index becomes the pair's position; unchanged when the pair is not held.
    void SetCurrentIndex(const QString& frameID, const QString& pluginID);
    // The index is clamped to 0 .. size.
    void InsertValue(int index, const QString& frameID, const QString& pluginID);
    // The first equal pair.
    void RemoveValue(const QString& frameID, const QString& pluginID);
    // Only when both positions lie in 0 .. size - 1.
    void MoveValue(int from, int to);
    bool IsHasValue(const QString& frameID, const QString& pluginID) const;

    QWidget* GetWnd() const { return m_pWnd; }
    QWidget* GetParentWnd() const { return m_pParentWnd; }
    const QVector<QPair<QString, QString>>& GetPIDs() const { return m_vecPIDs; }
    unsigned int GetCurrentIndex() const { return m_uiCurrentIndex; }

private:
    // Guarded: a window deleted elsewhere is never deleted again.
    QPointer<QWidget> m_pWnd;
    QPointer<QWidget> m_pParentWnd;
    QVector<QPair<QString, QString>> m_vecPIDs;
    unsigned int m_uiCurrentIndex = 0;
};
} // namespace Tessel
