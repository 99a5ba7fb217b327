/*
 * Listens to a search controller through direct connections, so that each slot runs inside the
 * emit, on the emitting thread, and sees the controller's state at that very moment. Every arrival
 * goes through Add, which appends one entry to each of three parallel lists: index i of the names,
 * the error counts and the searching flags describes the same signal. The recorder keeps a
 * reference to the controller and has to exist before the search starts, since earlier signals
 * leave no trace.
 */
#pragma once
// The signals of a search controller in the order they came, each with the number of error messages shown
// before it, and the thread it came on.

#include "playwindow/controller/Playback/AbstractSearchFileController.h"

#include <Vistrel/Sim.h>

#include <QtCore/QThread>

#include <algorithm>
#include <string>
#include <vector>

namespace tessel::test
{
class CSearchSignals : public QObject
{
public:
    explicit CSearchSignals(OxelPlayWindow::CAbstractSearchFileController& controller) : m_controller(controller)
    {
        using C = OxelPlayWindow::CAbstractSearchFileController;
        Watch(&C::SignalAboutToClearSearch, "AboutToClear");
        Watch(&C::SignalClearSearch, "Clear");
        Watch(&C::SignalSearchFileStart, "Start");
        Watch(&C::SignalSearchFileFailed, "Failed");
        Watch(&C::SignalSearchFileSucc, "Succ");
        Watch(&C::SignalSearchFileInterrupt, "Interrupt");
        Watch(&C::SignalSearchFileComplete, "Complete");
        // This signal carries three integers, so it can't go through Watch. They become part of
        // the name: 1, 2 and 3 are recorded as "QueltPlay 1 2 3".
        connect(
            &controller, &C::SignalQueltPlay, this,
            [this](int kind, int module, int code)
            { Add("QueltPlay " + std::to_string(kind) + " " + std::to_string(module) + " " + std::to_string(code)); },
            Qt::DirectConnection);
    }

    std::vector<std::string> Names() const { return m_names; }
    // Error messages shown before each signal.
    std::vector<size_t> ErrorsBefore() const { return m_errors; }
    // The searching flag as each signal saw it.
    std::vector<bool> Searching() const { return m_searching; }
    bool AllOnGuiThread() const { return m_bAllOnGui; }
    bool Has(const std::string& name) const { return std::find(m_names.begin(), m_names.end(), name) != m_names.end(); }
    // Empties the three lists together to keep their indexes in step. The thread flag stays, so
    // one signal from another thread is still reported afterwards.
    void Clear()
    {
        m_names.clear();
        m_errors.clear();
        m_searching.clear();
    }

    static size_t Errors()
    {
        size_t count = 0;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            count += notice.kind == VistrelSim::NoticeKind::LastError ? 1 : 0;
        }
        return count;
    }

private:
    template <class Signal> void Watch(Signal signal, const char* name)
    {
        // The name is captured as a pointer and read at each emit, so it must outlive the
        // connection, as the string literals in the constructor do.
        connect(
            &m_controller, signal, this, [this, name] { Add(name); }, Qt::DirectConnection);
    }
    void Add(const std::string& name)
    {
        m_names.push_back(name);
        m_errors.push_back(Errors());
        m_searching.push_back(m_controller.IsSearching());
        // thread() is the thread the recorder was created on. One signal from elsewhere makes the
        // flag false for good.
        m_bAllOnGui = m_bAllOnGui && QThread::currentThread() == thread();
    }

    OxelPlayWindow::CAbstractSearchFileController& m_controller;
    std::vector<std::string> m_names;
    std::vector<size_t> m_errors;
    std::vector<bool> m_searching;
    bool m_bAllOnGui = true;
};
} // namespace tessel::test
