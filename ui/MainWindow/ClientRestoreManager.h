#pragma once
// Remembers across runs which client windows were open, where they stood and which module tabs they held,
// in "ClientRestore.xml" of the target folder. Reader records are read once, when the manager is made;
// writer records follow the live drag frames and are what Save writes. Reached through
// OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance(); GUI thread only.

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>

class QWidget;

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace Tessel
{
class CClientReaderProperty;
class CClientWriterProperty;

class CClientRestoreManager
{
public:
    // A screen as the desktop reports it, by screen number.
    struct Screen
    {
        QRect geometry;
        QRect availableGeometry;
    };

    virtual ~CClientRestoreManager();
    CClientRestoreManager(const CClientRestoreManager&) = delete;
    CClientRestoreManager& operator=(const CClientRestoreManager&) = delete;

    // Appends the saved windows to the reader records; true when at least one tab was read and none lacked
    // its frame ID.
    bool Load();
    // Writes the writer records; the reader records stay as read.
    bool Save();
    bool IsLoadSuccess() const;
    // Null out of range.
    CClientReaderProperty* GetReaderProperty(int index) const;
    // The record with a rectangle that lies wholly off its screen moved to (0, 0) of screen 0.
    CClientReaderProperty* GetAvailableReaderProperty(int index);
    bool IsHasValue(const QString& frameID, const QString& pluginID) const;
    // y, or 0 when it is not above the bottom of that screen (the last one for a larger number, the primary
    // one for a negative number).
    int GetYByScreenNum(int screen, int y) const;

    void RecordWnd(QWidget* window, QWidget* parentWindow);
    // Releases the frame's record without touching the frame.
    void RemoveWnd(QWidget* window);
    // Takes the pair from every frame up to the given one and inserts it there.
    void InsertValue(QWidget* window, int index, const QString& frameID, const QString& pluginID);
    void RemoveValue(QWidget* window, const QString& frameID, const QString& pluginID);
    void MoveValue(QWidget* window, int from, int to);
    void SetCurrentValue(QWidget* window, const QString& frameID, const QString& pluginID);
    // -1 for a window without a record.
    int GetCurrentValue(QWidget* window) const;
    QWidget* GetWndByIndex(int index) const;
    // The frame holding the module, null when none does.
    QWidget* GetWndByValue(const QString& frameID, const QString& pluginID) const;
    QWidget* FindValue(const QString& frameID, const QString& pluginID) const;
    void GetAllParentWnds(QVector<QWidget*>& windows) const;
    // Deletes every record, and with them the open auxiliary frames while the application lives.
    void Clear();

    // The screens the checks of Load and GetAvailableReaderProperty measure against; an empty list (the
    // default) reads the desktop's.
    static void SetScreens(const QVector<Screen>& screens);

private:
    friend class OxelGUIToolkit::CUiSingleton<CClientRestoreManager>;
    CClientRestoreManager();

    CClientWriterProperty* FindWriter(QWidget* window) const;

    bool m_bLoadSuccess = false;
    QVector<CClientReaderProperty*> m_vecReaders;
    QVector<CClientWriterProperty*> m_vecWriters;
};
} // namespace Tessel
