/*
 * Reads the saved window layout into reader records and keeps writer records of the frames now
 * open, from which Save writes the file again. The two lists are separate: Load, run by the
 * constructor, fills the readers, while RecordWnd, the tab calls and RemoveWnd change only the
 * writers. A frame has to be recorded before its tabs can be stored, since records are found by
 * the frame's pointer. Screen numbers are positions in the screen list, both when a window is
 * saved and when a saved place is checked.
 */
#include "ui/MainWindow/ClientRestoreManager.h"

#include "logical/Common/DamagedFiles.h"
#include "ui/MainWindow/ClientReaderProperty.h"
#include "ui/MainWindow/ClientWriterProperty.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/GenericDS.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kFileName[] = "ClientRestore.xml";
const char kRootName[] = "ClientRestoreConfig";
const char kViewsName[] = "Views";
const char kViewName[] = "View";
const char kScreen[] = "Screen";
const char kCurrentIndex[] = "CurrentIndex";
const char kWindowFullScreen[] = "WindowFullScreen";
const char kX[] = "X";
const char kY[] = "Y";
const char kWidth[] = "Width";
const char kHeight[] = "Height";
const char kFrameID[] = "FrameID";
const char kPluginPID[] = "PluginPID";
// Stands in for an absent attribute: as a screen number it leads to the primary screen, and as the
// current index it fails the unsigned conversion and gives 0.
const char kMissing[] = "-1";

// One list for the whole process, not one per manager. While it holds entries it replaces the real
// screens; setting an empty list brings them back.
QVector<CClientRestoreManager::Screen>& InjectedScreens()
{
    static QVector<CClientRestoreManager::Screen> screens;
    return screens;
}

// By screen number; the first is the primary screen.
QVector<CClientRestoreManager::Screen> Screens()
{
    if (!InjectedScreens().isEmpty())
    {
        return InjectedScreens();
    }
    QVector<CClientRestoreManager::Screen> screens;
    // Only a GUI application has screens to ask. Under a plain QCoreApplication, or with none, the
    // list stays empty and callers have to cope with that.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        for (const QScreen* screen : QGuiApplication::screens())
        {
            screens.append({screen->geometry(), screen->availableGeometry()});
        }
    }
    return screens;
}

// A negative number is the primary screen; a number of no screen has nothing.
CClientRestoreManager::Screen ScreenByNumber(const QVector<CClientRestoreManager::Screen>& screens, int number)
{
    // With 2 screens, number 2 gives the empty Screen, whose rectangles intersect nothing, while
    // number -1 gives screen 0.
    if (screens.isEmpty() || number >= screens.size())
    {
        return {};
    }
    return screens.at(std::max(number, 0));
}

// The screen that shows most of the window, -1 when it lies on none.
int ScreenNumberOf(const QWidget* window)
{
    const QVector<CClientRestoreManager::Screen> screens = Screens();
    // A window with a native handle is placed by Qt's own answer. The area comparison below serves
    // windows without a handle and injected screens, which Qt does not know.
    if (InjectedScreens().isEmpty() && window->windowHandle() != nullptr)
    {
        const int index = QGuiApplication::screens().indexOf(window->windowHandle()->screen());
        if (index >= 0)
        {
            return index;
        }
    }
    const QRect frame = window->frameGeometry();
    int number = -1;
    long long largest = 0;
    for (int i = 0; i < screens.size(); ++i)
    {
        const QRect common = screens.at(i).geometry.intersected(frame);
        // Widened before multiplying, so a large area cannot overflow int. No overlap counts as 0
        // and never wins; on a tie the lower screen number stays.
        const long long area = static_cast<long long>(common.width()) * common.height();
        if (area > largest)
        {
            largest = area;
            number = i;
        }
    }
    return number;
}

// Base 10; text that is no number reads as 0.
int ToInt(const QString& text)
{
    return text.toInt(nullptr, 10);
}

// Maximized and full screen are saved as one flag, so a restore cannot tell them apart.
bool IsWindowFullScreen(const QWidget* window)
{
    if (const auto* sizeFactory = dynamic_cast<const OxelGUIToolkit::CWidgetSizeFactory*>(window))
    {
        return sizeFactory->IsFullScreen() || sizeFactory->IsMaximized();
    }
    return window->isFullScreen() || window->isMaximized();
}
} // namespace

CClientRestoreManager::CClientRestoreManager()
{
    Load();
}

CClientRestoreManager::~CClientRestoreManager()
{
    Clear();
}

void CClientRestoreManager::SetScreens(const QVector<Screen>& screens)
{
    InjectedScreens() = screens;
}

// Succeeds only when at least one tab was read: window entries without tabs still give false.
// Records are appended as they are met and stay in the list when a later entry fails.
bool CClientRestoreManager::Load()
{
    m_bLoadSuccess = false;
    OxelGUIToolkit::CGenericDS root;
    const QString path = OxelGUIToolkit::GetTargetPathFile(kFileName);
    if (!root.LoadXML(path))
    {
        // The next save writes a fresh file: a damaged one is kept aside first.
        QString reason;
        if (tessel::CDamagedFiles::CheckXml(path, &reason) == tessel::CDamagedFiles::State::Damaged)
        {
            tessel::CDamagedFiles::SetAside(path, reason);
        }
        return false;
    }
    if (root.GetName() != kRootName)
    {
        return false;
    }
    // Counted once: each count walks the whole sibling list.
    const int viewsCount = root.GetChildrenCount();
    for (int i = 0; i < viewsCount; ++i)
    {
        const OxelGUIToolkit::CGenericDS views = root.GetChild(i);
        if (views.GetName() != kViewsName)
        {
            continue;
        }
        auto* reader = new CClientReaderProperty();
        m_vecReaders.append(reader);
        const int screen = ToInt(views.GetAttribute(kScreen, kMissing));
        reader->SetScreenNumber(screen);
        // An index that is no unsigned number selects the first tab.
        reader->SetCurrentIndex(views.GetAttribute(kCurrentIndex, kMissing).toUInt(nullptr, 10));
        // Any number but 0 means full screen, so an absent attribute, read as -1, does too.
        reader->SetWindowFullScreen(ToInt(views.GetAttribute(kWindowFullScreen, kMissing)) != 0);
        reader->SetXPos(ToInt(views.GetAttribute(kX, kMissing)));
        reader->SetYPos(GetYByScreenNum(screen, ToInt(views.GetAttribute(kY, kMissing))));
        reader->SetWidth(ToInt(views.GetAttribute(kWidth)));
        reader->SetHeight(ToInt(views.GetAttribute(kHeight)));
        const int viewCount = views.GetChildrenCount();
        for (int j = 0; j < viewCount; ++j)
        {
            const OxelGUIToolkit::CGenericDS view = views.GetChild(j);
            const QString frameID = view.GetAttribute(kFrameID);
            if (frameID.isEmpty())
            {
                // One tab without a frame ID fails the whole load, even after good tabs have set
                // the flag; the plug-in ID is not checked.
                m_bLoadSuccess = false;
                return false;
            }
            reader->AddPID(frameID, view.GetAttribute(kPluginPID));
            m_bLoadSuccess = true;
        }
    }
    return m_bLoadSuccess;
}

// A record without a parent window is still written, with screen -1, position (0, 0) and size 0 by
// 0, so its tabs are kept.
bool CClientRestoreManager::Save()
{
    OxelGUIToolkit::CGenericDS root;
    if (!root.CreateASRoot(kRootName))
    {
        return true;
    }
    for (const CClientWriterProperty* writer : m_vecWriters)
    {
        OxelGUIToolkit::CGenericDS views = root.CreateChild(kViewsName);
        const QWidget* window = writer->GetParentWnd();
        const int screen = window != nullptr ? ScreenNumberOf(window) : -1;
        const bool fullScreen = window != nullptr && IsWindowFullScreen(window);
        // For a top-level window pos() counts the window frame and geometry() does not: the saved
        // position is the outer corner, the saved size the inner area.
        const QPoint position = window != nullptr ? window->pos() : QPoint();
        const QRect geometry = window != nullptr ? window->geometry() : QRect();
        views.SetAttribute(kScreen, QString::number(screen));
        views.SetAttribute(kCurrentIndex, QString::number(writer->GetCurrentIndex()));
        views.SetAttribute(kWindowFullScreen, fullScreen ? QStringLiteral("1") : QStringLiteral("0"));
        views.SetAttribute(kX, QString::number(position.x()));
        views.SetAttribute(kY, QString::number(position.y()));
        views.SetAttribute(kWidth, QString::number(geometry.width()));
        views.SetAttribute(kHeight, QString::number(geometry.height()));
        for (const QPair<QString, QString>& pid : writer->GetPIDs())
        {
            OxelGUIToolkit::CGenericDS view = views.CreateChild(kViewName);
            view.SetAttribute(kFrameID, pid.first);
            view.SetAttribute(kPluginPID, pid.second);
        }
    }
    root.SaveXML(OxelGUIToolkit::GetTargetPathFile(kFileName));
    return true;
}

bool CClientRestoreManager::IsLoadSuccess() const
{
    return m_bLoadSuccess;
}

CClientReaderProperty* CClientRestoreManager::GetReaderProperty(int index) const
{
    return index >= 0 && index < m_vecReaders.size() ? m_vecReaders.at(index) : nullptr;
}

// Corrects the record itself, not a copy, so whoever reads its fields later sees the moved place.
// The saved size is left as it was.
CClientReaderProperty* CClientRestoreManager::GetAvailableReaderProperty(int index)
{
    CClientReaderProperty* reader = GetReaderProperty(index);
    if (reader == nullptr)
    {
        return nullptr;
    }
    const QRect saved(reader->iXPos, reader->iYPos, reader->iWidth, reader->iHeight);
    const QRect available = ScreenByNumber(Screens(), reader->iScreenNumber).availableGeometry;
    // One shared pixel keeps the place. With an available area of 1920 by 1080 at (0, 0), a window
    // saved at X 2000 shares nothing and moves to (0, 0), while one at (1900, 0) stays. A screen
    // number past the end has an empty area, so that window moves too.
    if (saved.intersected(available).isEmpty())
    {
        reader->SetScreenNumber(0);
        reader->SetXPos(0);
        reader->SetYPos(0);
    }
    return reader;
}

bool CClientRestoreManager::IsHasValue(const QString& frameID, const QString& pluginID) const
{
    return std::any_of(m_vecReaders.cbegin(), m_vecReaders.cend(),
                       [&](const CClientReaderProperty* reader) { return reader->IsHasValue(frameID, pluginID); });
}

int CClientRestoreManager::GetYByScreenNum(int screen, int y) const
{
    const QVector<Screen> screens = Screens();
    if (screens.isEmpty())
    {
        return y;
    }
    // A number past the end falls back to the last screen: with 2 screens, 5 becomes 1. On a
    // screen 1080 high, Y 1079 is kept and 1080 becomes 0.
    const int height = ScreenByNumber(screens, std::min(screen, screens.size() - 1)).geometry.height();
    return y < height ? y : 0;
}

void CClientRestoreManager::RecordWnd(QWidget* window, QWidget* parentWindow)
{
    auto* writer = new CClientWriterProperty();
    writer->SetWnd(window, parentWindow);
    m_vecWriters.append(writer);
}

// A second call for the same window finds no record and returns, so the order in which frames and
// manager go does not matter here.
void CClientRestoreManager::RemoveWnd(QWidget* window)
{
    CClientWriterProperty* writer = FindWriter(window);
    if (writer == nullptr)
    {
        return;
    }
    m_vecWriters.removeOne(writer);
    // Called from the frame's own destructor: the record must not delete the frame again.
    writer->SetWnd(nullptr, nullptr);
    delete writer;
}

void CClientRestoreManager::InsertValue(QWidget* window, int index, const QString& frameID, const QString& pluginID)
{
    for (CClientWriterProperty* writer : m_vecWriters)
    {
        // Removed before inserting, so the index counts places in a list without the tab's old
        // entry.
        writer->RemoveValue(frameID, pluginID);
        if (writer->GetWnd() == window)
        {
            writer->InsertValue(index, frameID, pluginID);
            return;
        }
    }
}

void CClientRestoreManager::RemoveValue(QWidget* window, const QString& frameID, const QString& pluginID)
{
    if (CClientWriterProperty* writer = FindWriter(window))
    {
        writer->RemoveValue(frameID, pluginID);
    }
}

void CClientRestoreManager::MoveValue(QWidget* window, int from, int to)
{
    if (CClientWriterProperty* writer = FindWriter(window))
    {
        writer->MoveValue(from, to);
    }
}

void CClientRestoreManager::SetCurrentValue(QWidget* window, const QString& frameID, const QString& pluginID)
{
    for (CClientWriterProperty* writer : m_vecWriters)
    {
        if (writer->GetWnd() == window)
        {
            writer->SetCurrentIndex(frameID, pluginID);
        }
    }
}

// The -1 tells an unrecorded frame apart from one whose first tab, index 0, is current.
int CClientRestoreManager::GetCurrentValue(QWidget* window) const
{
    const CClientWriterProperty* writer = FindWriter(window);
    return writer != nullptr ? static_cast<int>(writer->GetCurrentIndex()) : -1;
}

QWidget* CClientRestoreManager::GetWndByIndex(int index) const
{
    return index >= 0 && index < m_vecWriters.size() ? m_vecWriters.at(index)->GetWnd() : nullptr;
}

// Searches in recording order and returns the first frame that lists the module, null when none
// does.
QWidget* CClientRestoreManager::GetWndByValue(const QString& frameID, const QString& pluginID) const
{
    for (const CClientWriterProperty* writer : m_vecWriters)
    {
        if (writer->IsHasValue(frameID, pluginID))
        {
            return writer->GetWnd();
        }
    }
    return nullptr;
}

QWidget* CClientRestoreManager::FindValue(const QString& frameID, const QString& pluginID) const
{
    return GetWndByValue(frameID, pluginID);
}

// One entry per record, unfiltered: two frames under the same parent list it twice, and a record
// without a parent gives null.
void CClientRestoreManager::GetAllParentWnds(QVector<QWidget*>& windows) const
{
    windows.clear();
    for (const CClientWriterProperty* writer : m_vecWriters)
    {
        windows.append(writer->GetParentWnd());
    }
}

void CClientRestoreManager::Clear()
{
    // Taken out first: a frame deleted below removes its record through RemoveWnd.
    QVector<CClientReaderProperty*> readers;
    QVector<CClientWriterProperty*> writers;
    readers.swap(m_vecReaders);
    // With the member lists now empty, a RemoveWnd call during the deletions finds nothing, so no
    // record is deleted twice.
    writers.swap(m_vecWriters);
    qDeleteAll(readers);
    // Without the application (process exit) no widget may be deleted any more.
    const bool applicationLives = QCoreApplication::instance() != nullptr;
    for (CClientWriterProperty* writer : writers)
    {
        if (!applicationLives)
        {
            writer->SetWnd(nullptr, nullptr);
        }
        delete writer;
    }
}

// Null for an unknown window is a normal answer: the callers above then leave the records
// unchanged.
CClientWriterProperty* CClientRestoreManager::FindWriter(QWidget* window) const
{
    const auto found =
        std::find_if(m_vecWriters.cbegin(), m_vecWriters.cend(),
                     [window](const CClientWriterProperty* writer) { return writer->GetWnd() == window; });
    return found != m_vecWriters.cend() ? *found : nullptr;
}
} // namespace Tessel
