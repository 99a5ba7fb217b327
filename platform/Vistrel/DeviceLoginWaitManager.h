#pragma once
// Device logins that do not block the caller: NoWaitLogin starts the login of a device of the maker on a thread
// of its own and returns at once; EmptyWaiteFunction, called off the GUI thread, waits for it. The devices come
// from the maker-device manager the UI data controller was handed. A manager being destroyed waits for the logins
// it started. Journal: "NoWaitLogin" (GUID), "MultiNoWaitLogin" (the GUIDs, space-separated).

#include <QtCore/QObject>
#include <QtCore/QString>

#include <future>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace Vistrel
{
class CDeviceLoginWaitManager : public QObject
{
    Q_OBJECT

public:
    explicit CDeviceLoginWaitManager(QObject* parent = nullptr);
    ~CDeviceLoginWaitManager() override;

    // True when a login started. False for an unknown device, without a controller or device manager, and for a
    // device already logged in (its login ID is then the result the manager holds).
    bool NoWaitLogin(const std::string& deviceGUID);
    // The login ID of the last NoWaitLogin once its login has ended, -1 when it failed or none was started.
    int EmptyWaiteFunction();

    // Logs the device in and waits, GUI thread only: when NoWaitLogin starts a login, `wait` runs on the global
    // thread pool behind the modal busy dialog (parent, animation, text) and its value is the result; otherwise
    // the result is the login ID held for that GUID (the device was logged in already), or -1. The busy dialog's
    // event loop handles the GUI thread's events meanwhile.
    int WaitLoginAndRun(const std::string& deviceGUID, int (CDeviceLoginWaitManager::*wait)(), QWidget* parent,
                        const QString& animation, const QString& text);

    // The same for several devices; a GUID named twice is logged in once. True when any login started.
    bool MultiNoWaitLogin(const std::vector<std::string>& deviceGUIDs);
    // Every GUID of the last MultiNoWaitLogin with its login ID (-1 on failure) once all logins have ended.
    std::map<std::string, int> EmptyWaiteFunctionForMultiDevice();

private:
    // A started login, or the result already known.
    struct Pending
    {
        std::shared_future<int> future;
        int iKnown = -1;
        int Get() const { return future.valid() ? future.get() : iKnown; }
    };
    void RunWait(std::pair<int (CDeviceLoginWaitManager::*)(), int*> wait);
    static Pending Start(const std::string& deviceGUID, bool& started);
    // A replaced login still running is waited for only by the destructor.
    void Keep(const Pending& replaced);

    std::mutex m_mutex;
    Pending m_single;
    std::string m_strSingleGUID;
    std::map<std::string, Pending> m_multi;
    std::vector<Pending> m_vecReplaced;
};
} // namespace Vistrel
