#pragma once
// A statistics search controller in the GUI thread: it observes one search source and turns its notifications
// into Qt signals, showing the error box when a search fails.

#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"
#include "ui/MainWindow/Title/Intelligent/SearchIntelligentEvent.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>

class QWidget;

namespace Tessel
{
class CAbstractSearchIntelligentController : public QObject, public CIntelligentSearchObserver
{
    Q_OBJECT

public:
    explicit CAbstractSearchIntelligentController(QObject* parent = nullptr);

    virtual bool Interrupt() = 0;
    virtual void ClearData() = 0;
    virtual void Clear() = 0;
    virtual QString GetSearchFailedUiInfo() const = 0;
    // Notification loop thread: hands the state to the GUI thread.
    void UpdateSearchState(const Param& param) override;

    bool IsSearching() const { return m_bSearching.load(); }

signals:
    void SignalSearchStart(unsigned int cameraID);
    void SignalSearchFailed(unsigned int cameraID);
    void SignalSearchSucc(unsigned int cameraID);
    void SignalSearchInterrupt(unsigned int cameraID);
    void SignalSearchComplete(unsigned int cameraID);
    void SignalSearchDataEvent(const CSearchIntelligentEvent& event);

public slots:
    void OnSearchDataEvent(const CSearchIntelligentEvent& event);

protected:
    // The box for a refused start, then Start, Failed and Complete with the camera's ID.
    void ReportRefusedStart(unsigned int cameraID, const std::string& cameraName);
    // The error box's parent: the people counting manager's widget for counting searches.
    QWidget* ErrorParent(bool counting);
    // The error box of one failed or refused search, with the error pair behind its text. A manager that tells
    // its cameras' failures together takes them here instead.
    virtual void ShowSearchError(unsigned int cameraID, const QString& cameraName, const QString& errorText,
                                 unsigned int module, unsigned int code, QWidget* parent);

    std::atomic<bool> m_bSearching{false};
};
} // namespace Tessel
