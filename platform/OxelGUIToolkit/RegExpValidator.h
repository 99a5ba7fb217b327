#pragma once
// An input validator chosen by a number:
//   15    an IPv4 address (at most 15 characters);
//   16    a user name or password: printable ASCII without blank or apostrophe, at most 16 characters;
//   48    an e-mail address (local part, '@', domain with a dot), at most 48 characters;
//   1000  a device IP field: IPv4 or IPv6 address characters, at most 45; acceptable once ParseIp4 or
//         ParseIpv6 accepts it;
//   64    a name that may become a file name (groups, members, presets, snapshots): at most 64 characters
//         of the name pattern below, without '/' and '\' either;
//   any other n (32 names, SMTP server, user and password): at most n characters of the name pattern, which
//         refuses the apostrophe and control characters. n below 1 counts as 1.
// Text longer than its kind allows is refused, unless the validator keeps long text (SetKeepsLongText); a text that
// typing may still complete is intermediate.

#include <QtCore/QRegularExpression>
#include <QtGui/QValidator>

namespace OxelGUIToolkit
{
class CRegExpValidator : public QValidator
{
    Q_OBJECT

public:
    explicit CRegExpValidator(int number, QObject* parent = nullptr);

    int GetNumber() const { return m_nNumber; }
    int GetMaxLength() const { return m_nMaxLength; }
    // Judges long text by its characters only, so that a field keeps what was typed and the form's own check
    // refuses its length with a message, instead of the field cutting it without a word.
    void SetKeepsLongText(bool keeps) { m_bKeepsLongText = keeps; }

    State validate(QString& input, int& pos) const override;

private:
    int m_nNumber;
    int m_nMaxLength;
    bool m_bKeepsLongText = false;
    QRegularExpression m_pattern;
};
} // namespace OxelGUIToolkit
