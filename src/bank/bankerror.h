#pragma once

#include <QString>
#include <stdexcept>

// An error of the question bank or of anything the program reads from it.
// Its text is what the user sees in the error box.
class BankError : public std::runtime_error
{
public:
    explicit BankError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
