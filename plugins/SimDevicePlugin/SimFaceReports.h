#pragma once
// The demo site's face comparison reports: each <Alarm Type="FaceMatch" Channel="No" Every="seconds"/> of a
// device of SimSite.xml raises, in turn, a matched face, an unmatched face and a stranger, with small drawn faces
// that carry the person's name. The matched persons are those of the device's face libraries in turn, the faces
// added to them included (with their own picture), else "Person N" of library "Staff". Each <Alarm Type="TargetCapture" .../> raises a target capture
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
    // A face library of a device (<FaceLibrary ID=".." Name=".." Persons="a|b"/>) and the persons it starts with.
    struct Library
    {
        std::string id;
        std::string name;
        std::vector<std::string> persons;
    };
    struct Match
    {
        std::string library;
        std::string person;
        std::vector<unsigned char> picture; // the added face; empty: drawn
    };

    // Reads the sources of the site file and starts their timers.
    explicit CSimFaceReports(const QString& sitePath, QObject* parent = nullptr);
    ~CSimFaceReports() override;

    static std::vector<Source> ReadSources(const QString& sitePath);
    // The face libraries of the device at that address and port in the site file, in order.
    static std::vector<Library> ReadLibraries(const QString& sitePath, const std::string& address,
                                              unsigned short port);
    // Every person of those libraries as the device holds them now: the starting persons, then the faces added.
    static std::vector<Match> Persons(const std::string& address, unsigned short port,
                                      const std::vector<Library>& libraries);
    // The next report of that source (matched, unmatched, stranger, in turn); false when the device took none.
    bool RaiseNext(const Source& source);
    // The next target capture report of that source: one figure, then two.
    bool RaiseNextTarget(const Source& source);
    // A small JPEG of a drawn face with a name under it.
    static std::vector<unsigned char> DrawFace(const QString& name, int seed);

private:
    QString m_strSitePath;
    std::vector<Source> m_sources;
    std::vector<QTimer*> m_timers;
    int m_iTurn = 0;
    int m_iTargetTurn = 0;
};
} // namespace SimDevice
