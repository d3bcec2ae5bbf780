/*
 * Reads and writes comma-separated text. readCsv runs a Reader once over the text with a position
 * and a line counter: read takes records, readRecord takes fields, and each field goes to
 * readQuoted or readPlain by its first character. The first error ends the reading and is kept
 * with its line. csvLine writes one record, quoting only the fields that need it.
 */
#include "csv.h"

namespace {

// True for a comma, a double quote, LF or CR anywhere in the field; leading or trailing spaces are
// written bare.
bool needsQuotes(const QString &field)
{
    for (const QChar c : field) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r'))
            return true;
    }
    return false;
}

class Reader
{
public:
    explicit Reader(const QString &text)
        : m_text(text)
    { }

    CsvReading read()
    {
        CsvReading result;
        while (m_pos < m_text.size()) {
            if (atLineEnd()) {
                skipLineEnd();
                continue;
            }
            CsvRecord record;
            record.line = m_line;
            if (!readRecord(record.fields)) {
                result.errorLine = m_errorLine;
                result.error = m_error;
                return result;
            }
            result.records.append(record);
        }
        return result;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar current() const { return m_text.at(m_pos); }
    // Only LF, or CR followed by LF, ends a line; a lone CR stays in the field as text.
    bool atLineEnd() const
    {
        return !atEnd()
            && (current() == QLatin1Char('\n')
                || (current() == QLatin1Char('\r') && m_pos + 1 < m_text.size()
                    && m_text.at(m_pos + 1) == QLatin1Char('\n')));
    }
    void skipLineEnd()
    {
        if (current() == QLatin1Char('\r'))
            ++m_pos;
        ++m_pos;
        ++m_line;
    }
    bool fail(int line, const QString &error)
    {
        m_errorLine = line;
        m_error = error;
        return false;
    }

    // A comma always means one more field, so "a," reads as two fields, "a" and an empty one. The
    // loop ends at the end of the text or at a line end, which is consumed so read starts on the
    // next record.
    bool readRecord(QStringList &fields)
    {
        for (;;) {
            QString field;
            if (!atEnd() && current() == QLatin1Char('"')) {
                if (!readQuoted(field))
                    return false;
            } else if (!readPlain(field)) {
                return false;
            }
            fields.append(field);
            if (atEnd())
                return true;
            if (atLineEnd()) {
                skipLineEnd();
                return true;
            }
            ++m_pos; // the comma
        }
    }

    // Stops before a comma or line end and leaves it for readRecord; a quote in a field that did
    // not open with one is an error.
    bool readPlain(QString &field)
    {
        const qsizetype start = m_pos;
        while (!atEnd() && current() != QLatin1Char(',') && !atLineEnd()) {
            if (current() == QLatin1Char('"')) {
                return fail(m_line,
                    QStringLiteral(
                        "一格文字中间有双引号，而这一格不是以双引号开头的（把整格用双引号括起来，"
                        "里面的双引号写两次） (a double quote inside a field)"));
            }
            ++m_pos;
        }
        field = m_text.mid(start, m_pos - start);
        return true;
    }

    bool readQuoted(QString &field)
    {
        // An unclosed quote is reported at the line the field opened on, not at the end of the
        // text.
        const int openedOn = m_line;
        ++m_pos; // the opening quote
        for (;;) {
            if (atEnd())
                return fail(openedOn,
                    QStringLiteral("从这一行开始的带引号的一格一直没有结束的引号 (a quoted "
                                   "field is never closed)"));
            const QChar c = current();
            if (c == QLatin1Char('"')) {
                // Two quotes in a row stand for one: "a""b" gives a"b.
                if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == QLatin1Char('"')) {
                    field.append(c);
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                // After the closing quote only a comma, a line end or the end of the text may
                // follow.
                if (!atEnd() && current() != QLatin1Char(',') && !atLineEnd()) {
                    return fail(m_line,
                        QStringLiteral(
                            "一格的结束引号后面还有文字（带引号的一格里，双引号要写两次） "
                            "(text after the closing quote of a field)"));
                }
                return true;
            }
            // A line end inside quotes is stored as LF whether written LF or CRLF, and still
            // advances m_line so later records keep their true lines.
            if (atLineEnd()) {
                skipLineEnd();
                field.append(QLatin1Char('\n'));
                continue;
            }
            field.append(c);
            ++m_pos;
        }
    }

    // Refers to the caller's text, so a Reader must not outlive the QString it was given, as in
    // readCsv, where both last for one expression.
    const QString &m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_errorLine = 0;
    QString m_error;
};

} // namespace

CsvReading readCsv(const QString &text)
{
    return Reader(text).read();
}

QString csvLine(const QStringList &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.append(QLatin1Char(','));
        const QString &field = fields.at(i);
        // Quotes are doubled inside, then the whole field is enclosed: he said "hi" becomes "he
        // said ""hi""".
        if (needsQuotes(field)) {
            QString quoted = field;
            quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
            line.append(QLatin1Char('"') + quoted + QLatin1Char('"'));
        } else {
            line.append(field);
        }
    }
    line.append(QLatin1Char('\n'));
    return line;
}
