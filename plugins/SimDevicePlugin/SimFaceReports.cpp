/*
 * Turns the alarms listed in the site file into periodic simulated device reports. The constructor
 * reads the sources once and gives each a timer; a tick builds a face comparison or a target
 * capture report, with pictures painted on the spot, and hands it to DaxoSim for the source's
 * address and port. Matched persons are looked up afresh for such a report, from the site file and
 * the faces stored for the device at that moment. The two turn counters belong to the object, so
 * its sources share them.
 */
#include "plugins/SimDevicePlugin/SimFaceReports.h"

#include <DaxoSDK/Sim.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>

namespace SimDevice
{
CSimFaceReports::CSimFaceReports(const QString& sitePath, QObject* parent)
    : QObject(parent), m_strSitePath(sitePath), m_sources(ReadSources(sitePath))
{
    for (const Source& source : m_sources)
    {
        // The timer is a child of this object and ends with it. The lambda holds its own copy of
        // the source and ignores the result: a report the device did not take is not repeated.
        auto* timer = new QTimer(this);
        timer->setInterval(source.everySeconds * 1000);
        connect(timer, &QTimer::timeout, this,
                [this, source] { source.target ? RaiseNextTarget(source) : RaiseNext(source); });
        timer->start();
        m_timers.push_back(timer);
    }
}

CSimFaceReports::~CSimFaceReports() = default;

std::vector<CSimFaceReports::Source> CSimFaceReports::ReadSources(const QString& sitePath)
{
    std::vector<Source> sources;
    QFile file(sitePath);
    if (!file.open(QIODevice::ReadOnly))
    {
        return sources;
    }
    QXmlStreamReader xml(&file);
    // Holds the address and port of the last Device element read. An Alarm starts as a copy of it,
    // so it belongs to the device it stands in.
    Source device;
    while (!xml.atEnd())
    {
        // False at an end element too, not only at the end of the document, so the loop runs until
        // atEnd and reaches elements at any depth. A parse error also ends it, and the sources
        // found so far are kept.
        if (!xml.readNextStartElement())
        {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("Device"))
        {
            device.address = attributes.value(QLatin1String("Address")).toString().toStdString();
            device.port = static_cast<unsigned short>(attributes.value(QLatin1String("Port")).toUInt());
        }
        else if (xml.name() == QLatin1String("Alarm") &&
                 (attributes.value(QLatin1String("Type")) == QLatin1String("FaceMatch") ||
                  attributes.value(QLatin1String("Type")) == QLatin1String("TargetCapture")))
        {
            Source source = device;
            source.target = attributes.value(QLatin1String("Type")) == QLatin1String("TargetCapture");
            // A missing or unreadable number reads as 0 and is raised to 1, here and for Every.
            // The defaults of the struct therefore do not apply: an alarm without Every reports
            // each second.
            source.channel = std::max(1, attributes.value(QLatin1String("Channel")).toInt());
            source.everySeconds = std::max(1, attributes.value(QLatin1String("Every")).toInt());
            sources.push_back(source);
        }
    }
    return sources;
}

std::vector<CSimFaceReports::Library> CSimFaceReports::ReadLibraries(const QString& sitePath,
                                                                     const std::string& address, unsigned short port)
{
    std::vector<Library> libraries;
    QFile file(sitePath);
    if (!file.open(QIODevice::ReadOnly))
    {
        return libraries;
    }
    QXmlStreamReader xml(&file);
    bool inDevice = false;
    while (!xml.atEnd())
    {
        if (!xml.readNextStartElement())
        {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("Device"))
        {
            // Set anew at each Device element, so the libraries of devices before and after the
            // wanted one are passed over.
            inDevice = attributes.value(QLatin1String("Address")).toString().toStdString() == address &&
                       attributes.value(QLatin1String("Port")).toUInt() == port;
        }
        else if (inDevice && xml.name() == QLatin1String("FaceLibrary"))
        {
            Library library;
            library.id = attributes.value(QLatin1String("ID")).toString().toStdString();
            library.name = attributes.value(QLatin1String("Name")).toString().toStdString();
            // Empty parts are dropped: "a||b" gives two persons, and a library without Persons
            // gives none but is still listed, since faces may have been added to it.
            for (const QString& person :
                 attributes.value(QLatin1String("Persons")).toString().split(QLatin1Char('|'), Qt::SkipEmptyParts))
            {
                library.persons.push_back(person.toStdString());
            }
            libraries.push_back(library);
        }
    }
    return libraries;
}

std::vector<CSimFaceReports::Match> CSimFaceReports::Persons(const std::string& address, unsigned short port,
                                                             const std::vector<Library>& libraries)
{
    std::vector<Match> persons;
    for (const Library& library : libraries)
    {
        for (const std::string& person : library.persons)
        {
            persons.push_back({library.name, person, {}});
        }
        for (const DaxoSim::StoredFace& face : DaxoSim::StoredFaces(address, port, library.id))
        {
            // The device keeps the name its record carried, entities read.
            QXmlStreamReader record(QByteArray::fromStdString(face.record));
            std::string name;
            // The first start element is the root of the record. FaceAppendData is entered and
            // other elements are skipped whole, so a name nested inside one of those is not taken
            // for the person's.
            while (record.readNextStartElement())
            {
                if (record.name() == QLatin1String("name"))
                {
                    name = record.readElementText().toStdString();
                    break;
                }
                if (record.name() != QLatin1String("FaceAppendData"))
                {
                    record.skipCurrentElement();
                }
            }
            // A face whose record yields no name is left out, as a match has to name somebody.
            if (!name.empty())
            {
                persons.push_back({library.name, name, face.picture});
            }
        }
    }
    return persons;
}

std::vector<unsigned char> CSimFaceReports::DrawFace(const QString& name, int seed)
{
    QImage image(120, 150, QImage::Format_RGB32);
    // The seed moves the background hue in steps of 47 degrees, so pictures with neighbouring
    // seeds look different: seed 7 gives 329, seed 8 gives 376 % 360 = 16.
    image.fill(QColor::fromHsv((seed * 47) % 360, 60, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(240, 205, 170));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(25, 15, 70, 88));
    painter.setBrush(QColor(60, 40, 30));
    painter.drawEllipse(QRect(42, 45, 10, 8));
    painter.drawEllipse(QRect(68, 45, 10, 8));
    painter.setPen(QPen(QColor(150, 60, 60), 3));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 200 and spanning 140 degrees draws the lower part of the ellipse, a smile.
    painter.drawArc(QRect(45, 62, 30, 20), 200 * 16, 140 * 16);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 110, 120, 36), Qt::AlignCenter, name);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

bool CSimFaceReports::RaiseNext(const Source& source)
{
    // Three turns make a round: turn 7 is unmatched (7 % 3 = 1) and belongs to person 3 (7 / 3 +
    // 1). The counter moves on even if the report is not taken.
    const int turn = m_iTurn++;
    DaxoSim::FaceComparisonReport report;
    report.channel = source.channel;
    const int person = turn / 3 + 1;
    switch (turn % 3)
    {
    case 0: // matched
    {
        const std::vector<Match> persons =
            Persons(source.address, source.port, ReadLibraries(m_strSitePath, source.address, source.port));
        report.name = "Person " + std::to_string(person);
        report.library = "Staff";
        if (!persons.empty())
        {
            // The round picks the person and wraps at the end of the list: with two persons, turns
            // 0, 3 and 6 give the first, the second and the first again.
            const Match& match = persons[static_cast<std::size_t>(turn / 3) % persons.size()];
            report.name = match.person;
            report.library = match.library;
            report.model = match.picture;
        }
        // Stays between 0.80 and 0.99: turn 3 gives 80 + 21 % 20 = 81, hence 0.81.
        report.similarity = static_cast<float>(80 + (turn * 7) % 20) / 100.0F;
        report.face = DrawFace(QString::fromStdString(report.name), turn);
        // Persons from the site file come without a picture. Their model is drawn with the next
        // seed, so its background differs from that of the captured face.
        if (report.model.empty())
        {
            report.model = DrawFace(QString::fromStdString(report.name), turn + 1);
        }
        break;
    }
    case 1: // unmatched: only the captured face
        report.face = DrawFace(QStringLiteral("Unknown"), turn);
        break;
    default: // a stranger
        report.listType = 1;
        report.similarity = 0.5F;
        report.name = "Visitor " + std::to_string(person);
        report.face = DrawFace(QString::fromStdString(report.name), turn);
        report.model = DrawFace(QStringLiteral("Stranger"), turn + 2);
        break;
    }
    return DaxoSim::RaiseFaceComparison(source.address, source.port, report);
}
bool CSimFaceReports::RaiseNextTarget(const Source& source)
{
    const int figures = 1 + (m_iTargetTurn++ % 2);
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(QColor(70, 90, 110));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QString targets;
    for (int i = 0; i < figures; ++i)
    {
        const int left = 60 + i * 140;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(240, 205, 170));
        painter.drawEllipse(QRect(left + 20, 20, 40, 40));
        painter.setBrush(QColor(220, 120, 40));
        painter.drawRect(QRect(left + 10, 62, 60, 70));
        painter.setBrush(QColor(40, 60, 140));
        painter.drawRect(QRect(left + 15, 132, 50, 40));
        painter.setPen(Qt::white);
        painter.drawText(QRect(left, 0, 80, 18), Qt::AlignCenter, QStringLiteral("Person %1").arg(i + 1));
        // The region covers the 80 pixels of the figure as fractions of the image width: the
        // first, at 60, spans 0.1875 to 0.4375, the second, at 200, spans 0.6250 to 0.8750. Its
        // height is the whole image.
        const double x0 = left / 320.0;
        const double x1 = (left + 80) / 320.0;
        if (!targets.isEmpty())
        {
            targets += QLatin1Char(',');
        }
        // Each arg call fills all places of the lowest marker still left, so x0 lands in both
        // corners marked %1 and the order of the calls matters.
        targets += QStringLiteral(R"({"TargetInfo":{"recognition":"human","Region":[{"x":%1,"y":0.0},{"x":%2,"y":0.0},)"
                                  R"({"x":%2,"y":1.0},{"x":%1,"y":1.0}],"targetID":"%3"}})")
                       .arg(x0, 0, 'f', 4)
                       .arg(x1, 0, 'f', 4)
                       .arg(i + 1);
    }
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    const QByteArray json = QStringLiteral(R"({"channel":%1,"Target":[%2]})").arg(source.channel).arg(targets).toUtf8();
    // Content-Length counts bytes, so a body must be passed in its final encoding; the JSON is
    // turned into UTF-8 before.
    const auto part = [](const QByteArray& type, const QByteArray& body)
    {
        return "--MIME_boundary\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\n\r\n" + body + "\r\n";
    };
    // The payload opens with its own header naming the boundary that part writes before each body.
    // The two extra dashes at the end mark the last boundary, so the three spellings must agree.
    const QByteArray payload = "Content-Type: multipart/form-data; boundary=MIME_boundary\r\n\r\n" +
                               part("application/json", json) + part("image/jpeg", jpeg) + "--MIME_boundary--\r\n";
    return DaxoSim::RaiseDeviceReport(source.address, source.port, 0x4993,
                                      std::vector<unsigned char>(payload.begin(), payload.end()));
}
} // namespace SimDevice
