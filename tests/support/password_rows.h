#pragma once

// Rows of passwords, one for each character a stream address has to encode,
// with the path segment that carries it (columns "password" and "segment").
// Each starts with "Pw", which every form of it keeps: a text without "Pw"
// holds none of them, encoded, in clear or as earlier versions wrote them.

#include <QtTest>

inline void add_password_rows()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("segment");
    const char *rows[][3] = {
        { "#", "Pw#9", "Pw%239" },
        { "% before hex digits", "Pw%239", "Pw%25239" },
        { "?", "Pw?9", "Pw%3F9" },
        { "/", "Pw/9", "Pw%2F9" },
        { "&", "Pw&9", "Pw%269" },
        { "+", "Pw+9", "Pw%2B9" },
        { "@", "Pw@9", "Pw%409" },
        { "blank", "Pw 9", "Pw%209" },
        { "ü", "Pwü9", "Pw%C3%BC9" },
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
}
