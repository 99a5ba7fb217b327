#pragma once
// Control of the toolkit's modal dialogs, for tests only: scripted operator answers that end a dialog's exec()
// without a modal loop, and a record of the dialogs, messages, notices and tool tips shown. System code never
// includes this header.

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace OxelGUIToolkitSim
{
// What the operator does on a dialog of the toolkit.
enum class Answer
{
    Confirm, // clicks the bottom bar's confirm button (or accepts a dialog without one)
    Cancel,  // clicks the bottom bar's cancel button (or rejects a dialog without one)
    Close,   // clicks the title bar's close button
    Left,    // clicks the bottom bar's left button
};

enum class Kind
{
    Dialog,   // exec() of a toolkit dialog (title)
    Question, // CWarningDlg::CheckMessageInfo (title, text)
    Message,  // CWarningDlg::ShowMessageInfo (title, text)
    Notice,   // CInformationDlg at the lower right of the screen (text)
    ToolTip,  // CToolTip::ShowText (text)
};

struct Shown
{
    Kind kind = Kind::Dialog;
    QString title;
    QString text;
    // Tool tips: the global point they were shown at, and the widget given with them.
    QPoint place;
    const QWidget* widget = nullptr;
};

// Back to defaults: no scripted answer, nothing recorded, every exec() runs its modal loop.
void Reset();

// Queues operator actions in order. exec() of a toolkit dialog that starts while actions are queued takes
// them one by one until the dialog has finished, without a modal loop; when the queue runs dry first, the
// dialog ends as rejected (0). Wait dialogs (CChaseDialog) are never answered: they end with their work.
void PushAnswer(Answer answer);
// An action of the test's own on the dialog (filling its form, clicking a button of its form).
void PushAction(std::function<void(QDialog&)> action);
// From now on a dialog that starts with no queued action takes `answer` instead of running its modal loop.
void AnswerAllWith(Answer answer);
// Actions still queued.
int PendingAnswers();

// Everything shown since the last Reset, in order; the newest 10,000 when there were more.
std::vector<Shown> ShownItems();
std::vector<Shown> ShownItems(Kind kind);

// OxelGUIToolkit::qWait waits at most `ms` from now on (0: as long as asked, the default). A system loop that
// polls its work with qWait then looks again sooner, and a pause it takes after its work is shorter; what it
// waits for stays the same. Reset leaves it: a test sets it for its length and sets 0 again at its end. A process
// started with TESSEL_SIM_LONGEST_WAIT_MS=n (a client a test starts) begins with n.
void SetLongestWait(int ms);
} // namespace OxelGUIToolkitSim

// Lines of CDrawWithOpenGL. There is no OpenGL context here: the lines are recorded, and a thread that has set
// a painter also gets them painted with it, scaled from the picture the line was given in to the painter's
// device, as the context's viewport would.
class QPainter;
namespace OxelGUIToolkitSim
{
struct DrawnLine
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int width = 0;  // of the picture the points are in
    int height = 0; // of the picture the points are in
    int red = 0;
    int green = 0;
    int blue = 0;
    int lineWidth = 0;
};
// Every line since the last ClearDrawnLines, from every thread, in order.
std::vector<DrawnLine> DrawnLines();
void ClearDrawnLines();
// For the calling thread only; null stops painting.
void SetDrawPainter(QPainter* painter);
} // namespace OxelGUIToolkitSim
