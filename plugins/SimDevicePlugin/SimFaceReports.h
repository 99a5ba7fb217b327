#pragma once
// The demo site's face comparison reports: each <Alarm Type="FaceMatch" Channel="No" Every="seconds"/> of a
// device of SimSite.xml raises, in turn, a matched face of library "Staff", an unmatched face and a stranger, with
// small drawn faces that carry the person's name. Each <Alarm Type="TargetCapture" .../> raises a target capture
// report with one or two figures in turn.

#include <QtCore/QObject>
#include <QtCore/QString>

#include <string>
#include <vector>

class QTimer;

namespace SimDevice
{
class CSimFaceReports : public QObject
{
    Q_OBJECT

public:
    struct Source
    {
        std::string address;
        unsigned short port = 8000;
        int channel = 1;
        int everySeconds = 15;
        bool target = false;
    };

    // Reads the sources of the site file and starts their timers.
    explicit CSimFaceReports(const QString& sitePath, QObject* parent = nullptr);
    ~CSimFaceReports() override;

    static std::vector<Source> ReadSources(const QString& sitePath);
    // The next report of that source (matched, unmatched, stranger, in turn); false when the device took none.
    bool RaiseNext(const Source& source);
    // The next target capture report of that source: one figure, then two.
    bool RaiseNextTarget(const Source& source);
    // A small JPEG of a drawn face with a name under it.
    static std::vector<unsigned char> DrawFace(const QString& name, int seed);

private:
    std::vector<Source> m_sources;
    std::vector<QTimer*> m_timers;
    int m_iTurn = 0;
    int m_iTargetTurn = 0;
};
} // namespace SimDevice
