#pragma once
// A translator that answers for one context only: with its own entries and, when marking, with «source»
// for any other text. It answers only calls without disambiguation and plural count, as the texts are
// filed. A test sees from the result which texts went through which context.

#include <QtCore/QByteArray>
#include <QtCore/QChar>
#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QTranslator>

#include <string>

namespace tessel::test
{
class CTestTranslator : public QTranslator
{
public:
    CTestTranslator(const char* context, bool markAll) : m_context(context), m_markAll(markAll) {}
    ~CTestTranslator() override { QCoreApplication::removeTranslator(this); }

    CTestTranslator& Add(const char* source, const QString& translation)
    {
        m_entries.insert(source, translation);
        return *this;
    }
    void Install() { QCoreApplication::installTranslator(this); }
    void Remove() { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        if (m_context != context || disambiguation != nullptr || n != -1 || sourceText == nullptr ||
            *sourceText == '\0')
        {
            return QString();
        }
        const auto entry = m_entries.constFind(sourceText);
        if (entry != m_entries.constEnd())
        {
            return *entry;
        }
        return m_markAll ? QChar(0xAB) + QString::fromUtf8(sourceText) + QChar(0xBB) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
    bool m_markAll;
    QHash<QByteArray, QString> m_entries;
};

// The marking of a source text, as UTF-8 bytes.
inline std::string Marked(const char* source)
{
    return (QChar(0xAB) + QString::fromUtf8(source) + QChar(0xBB)).toUtf8().toStdString();
}
} // namespace tessel::test
