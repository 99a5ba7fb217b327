#pragma once
// The font the client gives its whole interface at start-up (Arial 12, which this machine's font configuration
// resolves to a sans serif), for a widget test that measures whether texts fit; the test's own font comes back
// at the end of the scope.

#include <QtGui/QFont>
#include <QtWidgets/QApplication>

namespace tessel::test
{
class CClientFont
{
public:
    CClientFont() : m_before(QApplication::font())
    {
        QFont font(QStringLiteral("Arial"), 12);
        font.setKerning(false);
        font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
        QApplication::setFont(font);
    }
    ~CClientFont() { QApplication::setFont(m_before); }
    CClientFont(const CClientFont&) = delete;
    CClientFont& operator=(const CClientFont&) = delete;

private:
    QFont m_before;
};
} // namespace tessel::test
