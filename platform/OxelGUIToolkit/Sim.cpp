#include <OxelGUIToolkit/GraphicsSim.h>
#include <OxelGUIToolkit/GraphicsSupport.h>
#include <OxelGUIToolkit/SimHooks.h>

#include <QtCore/QtGlobal>
#include <QtWidgets/QDialog>

#include <atomic>
#include <deque>
#include <mutex>
#include <variant>

namespace
{
using Step = std::variant<OxelGUIToolkitSim::Answer, std::function<void(QDialog&)>>;

struct State
{
    std::deque<Step> steps;
    std::optional<OxelGUIToolkitSim::Answer> answerAll;
    std::deque<OxelGUIToolkitSim::Shown> shown;
    bool containD3DDLL = false;
};

// A running client records every notice too: only the newest are kept, so the record never grows without end.
constexpr std::size_t kKeptShown = 10000;

// A client started by a test walk: its pauses (the splash's three half seconds among them) and poll steps need not
// take their full length. 0 when unset or not a positive whole number.
int LongestWaitOfTheEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TESSEL_SIM_LONGEST_WAIT_MS", &ok);
    return ok && ms > 0 ? ms : 0;
}

// Apart from State: Reset does not clear it, and qWait reads it from any thread.
std::atomic<int> g_longestWait{LongestWaitOfTheEnvironment()};

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

State& GetState()
{
    static State state;
    return state;
}

std::optional<Step> TakeStep()
{
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = GetState();
    if (state.steps.empty())
    {
        return std::nullopt;
    }
    Step step = std::move(state.steps.front());
    state.steps.pop_front();
    return step;
}
} // namespace

namespace OxelGUIToolkitSim
{
void Reset()
{
    std::lock_guard<std::mutex> lock(Mutex());
    GetState() = State{};
}

void PushAnswer(Answer answer)
{
    std::lock_guard<std::mutex> lock(Mutex());
    GetState().steps.emplace_back(answer);
}

void PushAction(std::function<void(QDialog&)> action)
{
    std::lock_guard<std::mutex> lock(Mutex());
    GetState().steps.emplace_back(std::move(action));
}

void AnswerAllWith(Answer answer)
{
    std::lock_guard<std::mutex> lock(Mutex());
    GetState().answerAll = answer;
}

int PendingAnswers()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return static_cast<int>(GetState().steps.size());
}

std::vector<Shown> ShownItems()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return std::vector<Shown>(GetState().shown.begin(), GetState().shown.end());
}

std::vector<Shown> ShownItems(Kind kind)
{
    std::vector<Shown> result;
    for (const Shown& item : ShownItems())
    {
        if (item.kind == kind)
        {
            result.push_back(item);
        }
    }
    return result;
}

void SetLongestWait(int ms)
{
    g_longestWait = ms > 0 ? ms : 0;
}

namespace Hooks
{
int LongestWait()
{
    return g_longestWait;
}

bool AnswerScripted(QDialog& dialog, const std::function<bool()>& finished, const std::function<void(Answer)>& perform)
{
    std::optional<Answer> answerAll;
    {
        std::lock_guard<std::mutex> lock(Mutex());
        const State& state = GetState();
        if (state.steps.empty() && !state.answerAll.has_value())
        {
            return false;
        }
        answerAll = state.answerAll;
    }
    bool answered = false;
    while (!finished())
    {
        std::optional<Step> step = TakeStep();
        if (!step.has_value())
        {
            if (!answerAll.has_value() || answered)
            {
                break;
            }
            step = *answerAll;
        }
        answered = true;
        if (const Answer* answer = std::get_if<Answer>(&*step))
        {
            perform(*answer);
        }
        else
        {
            std::get<std::function<void(QDialog&)>> (*step)(dialog);
        }
    }
    if (!finished())
    {
        dialog.reject();
    }
    return true;
}

void Record(Kind kind, const QString& title, const QString& text)
{
    std::lock_guard<std::mutex> lock(Mutex());
    if (GetState().shown.size() == kKeptShown)
    {
        GetState().shown.pop_front();
    }
    GetState().shown.push_back(Shown{kind, title, text, QPoint(), nullptr});
}

void RecordToolTip(const QString& text, const QPoint& place, const QWidget* widget)
{
    std::lock_guard<std::mutex> lock(Mutex());
    if (GetState().shown.size() == kKeptShown)
    {
        GetState().shown.pop_front();
    }
    GetState().shown.push_back(Shown{Kind::ToolTip, QString(), text, place, widget});
}
} // namespace Hooks
} // namespace OxelGUIToolkitSim

void OxelGUIToolkitSim::SetContainD3DDLL(bool contains)
{
    std::lock_guard<std::mutex> lock(Mutex());
    GetState().containD3DDLL = contains;
}

// The simulated computer's answer, kept with the rest of the toolkit's simulated state so that Reset clears it.
bool OxelGUIToolkit::IsContainD3DDLL()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return GetState().containD3DDLL;
}
