/*
 * Records what a handler emits through SignalDrawRegin and turns shapes into plain values that
 * tests can compare and print. CShapeRecorder connects on construction and stores a list for each
 * emission, in order. Summarise then reduces a list to ShapeSummary values, whose operators serve
 * the test assertions. The recorder must be destroyed or outlive the emissions, because the
 * connection points back at it.
 */
#pragma once
// Keeps every shape list a detection-area handler emits, and a short form of a shape to compare with.

#include <Medrion/MedrionDefine.h>

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QVector>

#include <ostream>
#include <tuple>
#include <vector>

// Rectangles by their corners in failure messages.
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "(" << rect.left() << ", " << rect.top() << ")-(" << rect.right() << ", " << rect.bottom() << ")";
}

namespace EventAreaTest
{
// Everything but the cells, which tests look at apart.
struct ShapeSummary
{
    int kind;
    bool box;
    int colour;
    std::vector<std::pair<int, int>> points;
    int rows;
    int columns;
    int mode;

    // A new field has to be added to both sides here, to the output operator and to Summarise, or
    // differences in it go unnoticed.
    bool operator==(const ShapeSummary& other) const
    {
        return std::tie(kind, box, colour, points, rows, columns, mode) ==
               std::tie(other.kind, other.box, other.colour, other.points, other.rows, other.columns, other.mode);
    }
};

inline std::ostream& operator<<(std::ostream& out, const ShapeSummary& shape)
{
    out << "{kind " << shape.kind << ", box " << shape.box << ", colour " << shape.colour << ", points";
    for (const auto& point : shape.points)
    {
        out << " (" << point.first << ", " << point.second << ")";
    }
    return out << ", rows " << shape.rows << ", columns " << shape.columns << ", mode " << shape.mode << "}";
}

inline ShapeSummary Summarise(const Medrion::Sharp& shape)
{
    // The values follow the declaration order of the fields; the points start empty and are filled
    // below.
    ShapeSummary summary{shape.iType, shape.bBoxFlag, shape.iColor, {}, shape.iRows, shape.iColumns, shape.iMode};
    for (const Medrion::SharpPoint& point : shape.vecPoints)
    {
        summary.points.emplace_back(point.x, point.y);
    }
    return summary;
}

inline std::vector<ShapeSummary> Summarise(const QVector<Medrion::Sharp>& shapes)
{
    std::vector<ShapeSummary> summaries;
    for (const Medrion::Sharp& shape : shapes)
    {
        summaries.push_back(Summarise(shape));
    }
    return summaries;
}

class CShapeRecorder
{
public:
    template <typename Handler> explicit CShapeRecorder(Handler& handler)
    {
        m_connection =
            QObject::connect(&handler, &Handler::SignalDrawRegin,
                             [this](const QVector<Medrion::Sharp>& shapes) { m_vecEmitted.push_back(shapes); });
    }
    // The lambda holds this, so an emission after destruction would write to a dead object.
    ~CShapeRecorder() { QObject::disconnect(m_connection); }
    // A copy would share the connection, whose lambda still fills the first recorder.
    CShapeRecorder(const CShapeRecorder&) = delete;
    CShapeRecorder& operator=(const CShapeRecorder&) = delete;

    std::vector<QVector<Medrion::Sharp>> m_vecEmitted;

    // Needs at least one emission, and the reference may dangle after the next one.
    const QVector<Medrion::Sharp>& Last() const { return m_vecEmitted.back(); }

private:
    QMetaObject::Connection m_connection;
};
} // namespace EventAreaTest
